#pragma once
// An HTTP server on 127.0.0.1 for tests of requests the app sends: it
// answers every request with one fixed status and body (after a delay for
// POSTs, when given) and keeps each request's first line and body.
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackListener.h"

namespace cgtest {

class LoopbackServer {
 public:
  explicit LoopbackServer(int status = 200, std::string body = "ok", int postDelayMs = 0,
                          std::string contentType = "text/plain")
      : m_reply("HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + contentType +
                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body),
        m_postDelayMs(postDelayMs) {}

  [[nodiscard]] int port() const { return m_listener.port(); }
  [[nodiscard]] std::string url(const std::string& path = "/") const { return m_listener.url(path); }
  struct Request {
    std::string line, body;
  };
  [[nodiscard]] std::vector<Request> posts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Request> out;
    for (const auto& r : m_requests)
      if (r.line.starts_with("POST")) out.push_back(r);
    return out;
  }

 private:
  void answer(int c) {
    std::size_t end = std::string::npos;
    std::string req = LoopbackListener::readHead(c, &end);
    size_t length = 0;
    if (const size_t at = req.find("Content-Length: "); at != std::string::npos)
      length = std::stoul(req.substr(at + 16));
    char buf[4096];
    while (end != std::string::npos && req.size() < end + 4 + length) {
      const ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    const Request got{req.substr(0, req.find("\r\n")), end == std::string::npos ? "" : req.substr(end + 4, length)};
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_requests.push_back(got);
    }
    if (m_postDelayMs && got.line.starts_with("POST"))
      std::this_thread::sleep_for(std::chrono::milliseconds(m_postDelayMs));
    LoopbackListener::reply(c, m_reply);
  }

  std::string m_reply;
  int m_postDelayMs;
  mutable std::mutex m_mutex;
  std::vector<Request> m_requests;
  // Last, so its thread stops before the members it uses go.
  LoopbackListener m_listener{[this](int c) { answer(c); }, 8};
};

}  // namespace cgtest
