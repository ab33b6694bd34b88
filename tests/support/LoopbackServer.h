#pragma once
// An HTTP server on 127.0.0.1 for tests of requests the app sends: it
// answers every request with one fixed status and body (after a delay for
// POSTs, when given) and keeps each request's first line and body.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace cgtest {

class LoopbackServer {
 public:
  explicit LoopbackServer(int status = 200, std::string body = "ok", int postDelayMs = 0,
                          std::string contentType = "text/plain")
      : m_reply("HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + contentType +
                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body),
        m_postDelayMs(postDelayMs) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(::listen(m_fd, 8), 0);
    socklen_t len = sizeof a;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    m_stop = true;
    m_thread.join();
    ::close(m_fd);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  [[nodiscard]] int port() const { return m_port; }
  [[nodiscard]] std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }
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
  void serve() {
    while (!m_stop) {
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(m_fd, nullptr, nullptr);
      if (c < 0) continue;
      std::string req;
      char buf[4096];
      size_t end = std::string::npos;
      while ((end = req.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.append(buf, static_cast<size_t>(n));
      }
      size_t length = 0;
      if (const size_t at = req.find("Content-Length: "); at != std::string::npos)
        length = std::stoul(req.substr(at + 16));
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
      ::send(c, m_reply.data(), m_reply.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  std::string m_reply;
  int m_postDelayMs;
  int m_fd = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::vector<Request> m_requests;
};

}  // namespace cgtest
