#pragma once
// An HTTP server on 127.0.0.1 that answers GETs from a table of paths (a
// missing path is a 404) and keeps the paths asked for, in order; tests
// change the table between requests.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace cgtest {

class FileServer {
 public:
  FileServer() {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    EXPECT_EQ(::listen(m_fd, 16), 0);
    socklen_t len = sizeof a;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { serve(); });
  }
  ~FileServer() {
    m_stop = true;
    m_thread.join();
    ::close(m_fd);
  }
  FileServer(const FileServer&) = delete;
  FileServer& operator=(const FileServer&) = delete;

  [[nodiscard]] std::string url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }
  // `path` starts with "/".
  void put(const std::string& path, std::string body, int status = 200) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files[path] = {status, std::move(body)};
  }
  void remove(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_files.erase(path);
  }
  [[nodiscard]] std::vector<std::string> asked() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_asked;
  }
  void forget() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_asked.clear();
  }

 private:
  struct File {
    int status;
    std::string body;
  };
  void serve() {
    while (!m_stop) {
      pollfd p{m_fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(m_fd, nullptr, nullptr);
      if (c < 0) continue;
      std::string req;
      char buf[4096];
      while (req.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.append(buf, static_cast<size_t>(n));
      }
      const std::string line = req.substr(0, req.find("\r\n"));
      const std::size_t sp1 = line.find(' ');
      const std::size_t sp2 = line.find(' ', sp1 + 1);
      const std::string path = sp1 == std::string::npos ? "" : line.substr(sp1 + 1, sp2 - sp1 - 1);
      File file{404, "not here"};
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_asked.push_back(path);
        if (auto it = m_files.find(path); it != m_files.end()) file = it->second;
      }
      const std::string reply = "HTTP/1.1 " + std::to_string(file.status) +
                                " X\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                std::to_string(file.body.size()) + "\r\nConnection: close\r\n\r\n" + file.body;
      ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(c);
    }
  }
  int m_fd = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
  mutable std::mutex m_mutex;
  std::map<std::string, File> m_files;
  std::vector<std::string> m_asked;
};

}  // namespace cgtest
