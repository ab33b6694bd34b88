#pragma once
// An HTTP server on 127.0.0.1 that answers GETs from a table of paths (a
// missing path is a 404) and keeps the paths asked for, in order; tests
// change the table between requests.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/LoopbackListener.h"

namespace cgtest {

class FileServer {
 public:
  [[nodiscard]] std::string url(const std::string& path = "/") const { return m_listener.url(path); }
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
  void answer(int c) {
    const std::string req = LoopbackListener::readHead(c, nullptr);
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
    LoopbackListener::reply(c, "HTTP/1.1 " + std::to_string(file.status) +
                                   " X\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                   std::to_string(file.body.size()) + "\r\nConnection: close\r\n\r\n" + file.body);
  }
  mutable std::mutex m_mutex;
  std::map<std::string, File> m_files;
  std::vector<std::string> m_asked;
  // Last, so its thread stops before the members it uses go.
  LoopbackListener m_listener{[this](int c) { answer(c); }};
};

}  // namespace cgtest
