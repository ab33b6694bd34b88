#pragma once
// A listening socket on 127.0.0.1 with a thread that accepts connections one
// at a time and hands each to `answer`, which reads the request, replies and
// closes it. The test servers built on it differ only in how they answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace cgtest {

class LoopbackListener {
 public:
  explicit LoopbackListener(std::function<void(int client)> answer, int backlog = 16)
      : m_answer(std::move(answer)) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(::listen(m_fd, backlog), 0);
    socklen_t len = sizeof a;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  ~LoopbackListener() {
    m_stop = true;
    m_thread.join();
    ::close(m_fd);
  }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  [[nodiscard]] int port() const { return m_port; }
  [[nodiscard]] std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }

  // The request's head (up to the blank line), and as much more as came with it.
  static std::string readHead(int client, std::size_t* headEnd) {
    std::string req;
    char buf[4096];
    std::size_t end = std::string::npos;
    while ((end = req.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(client, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<std::size_t>(n));
    }
    if (headEnd) *headEnd = end;
    return req;
  }
  // Sends the reply and closes the connection.
  static void reply(int client, const std::string& bytes) {
    ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::close(client);
  }

 private:
  void serve() {
    while (!m_stop) {
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(m_fd, nullptr, nullptr);
      if (c >= 0) m_answer(c);
    }
  }
  std::function<void(int)> m_answer;
  int m_fd = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace cgtest
