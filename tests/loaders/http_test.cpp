// Requests, downloads, form posts and the probe against a real HTTP server
// on 127.0.0.1 (http_server.py, started once for these tests).
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "Support.h"
#include "platform/Http.h"
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace http = rt::http;

// The Python server as a child process. It stops when its standard input
// closes, so it goes with this process even after a crash.
class ServerProcess {
 public:
  ServerProcess() {
    int in[2];
    int out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::string script = std::string(CG_TEST_SOURCE_DIR) + "/tests/loaders/http_server.py";
    char python[] = "python3";
    std::vector<char> path(script.begin(), script.end());
    path.push_back('\0');
    char* argv[] = {python, path.data(), nullptr};
    const int rc = posix_spawnp(&m_pid, "python3", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    m_stdin = in[1];
    if (rc != 0) {
      m_pid = -1;
      ::close(out[0]);
      return;
    }
    // Wait (at most 10 s) for "PORT <n>".
    std::string line;
    pollfd pfd{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&pfd, 1, 10000) > 0) {
      char buf[64];
      const ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (line.starts_with("PORT ")) m_port = std::stoi(line.substr(5));
  }
  ~ServerProcess() {
    if (m_stdin >= 0) ::close(m_stdin);
    if (m_pid > 0) {
      ::kill(m_pid, SIGTERM);
      ::waitpid(m_pid, nullptr, 0);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  [[nodiscard]] int port() const { return m_port; }

 private:
  pid_t m_pid = -1;
  int m_stdin = -1;
  int m_port = 0;
};

// A port on 127.0.0.1 that is bound but not listening: connections to it are
// refused at once, and nothing else can take it while this lives.
class ClosedPort {
 public:
  ClosedPort() {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
      m_port = ntohs(addr.sin_port);
  }
  ~ClosedPort() { ::close(m_fd); }
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;
  [[nodiscard]] int port() const { return m_port; }

 private:
  int m_fd = -1;
  int m_port = 0;
};

http::Options timeout(int ms) {
  http::Options o;
  o.timeoutMs = ms;
  return o;
}
http::Options withHeaders(http::Fields headers) {
  http::Options o;
  o.headers = std::move(headers);
  return o;
}

// The outcome of one request as the callbacks saw it.
struct Outcome {
  int calls = 0;
  std::optional<http::Response> response;
  std::optional<std::string> path;  // downloads
  std::optional<std::string> error;
  [[nodiscard]] bool finished() const { return calls > 0; }
};

class HttpTest : public cgtest::LoaderTest {
 protected:
  static void SetUpTestSuite() { s_server = std::make_unique<ServerProcess>(); }
  static void TearDownTestSuite() { s_server.reset(); }
  void SetUp() override {
    LoaderTest::SetUp();
    ASSERT_GT(s_server->port(), 0) << "the test server did not start";
  }

  [[nodiscard]] static std::string url(const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(s_server->port()) + path;
  }
  std::function<void(http::Response)> keep(Outcome& o) {
    return [&o](http::Response r) {
      ++o.calls;
      o.response = std::move(r);
    };
  }
  std::function<void(std::string)> keepPath(Outcome& o) {
    return [&o](std::string p) {
      ++o.calls;
      o.path = std::move(p);
    };
  }
  rt::ErrorFn keepError(Outcome& o) {
    return [&o](const std::string& m) {
      ++o.calls;
      o.error = m;
    };
  }
  void wait(const Outcome& o) { ASSERT_TRUE(runUntil([&] { return o.finished(); })) << "no outcome in time"; }

  static std::unique_ptr<ServerProcess> s_server;
};
std::unique_ptr<ServerProcess> HttpTest::s_server;

TEST_F(HttpTest, GetGivesStatusBodyAndHeaders) {
  struct Case {
    std::string path;
    http::Fields headers;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"/text", {}, "hello from the server"},
      {"/redirect", {}, "hello from the server"},
      {"/headers", {{"X-Test", "sent along"}}, "sent along"},
      {"/status/204", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome o;
    http::get(url(c.path), withHeaders(c.headers), keep(o), keepError(o));
    EXPECT_FALSE(o.finished());  // never inside the call
    wait(o);
    EXPECT_EQ(o.calls, 1);
    ASSERT_TRUE(o.response) << o.error.value_or("");
    EXPECT_EQ(o.response->status, c.path == "/status/204" ? 204 : 200);
    EXPECT_EQ(o.response->body, c.body);
  }
  Outcome o;
  http::get(url("/text"), {}, keep(o), keepError(o));
  wait(o);
  ASSERT_TRUE(o.response);
  EXPECT_EQ(o.response->header("content-type"), "text/plain");
  EXPECT_EQ(o.response->header("CONTENT-LENGTH"), "21");
}

// A redirect may not carry a request to another host: the survey's form
// fields or a download would otherwise go wherever a server points them.
TEST_F(HttpTest, RedirectsStayWithTheirHostAndFormPostsFollowNone) {
  auto goTo = [](const std::string& target) { return url("/goto?to=" + http::encodeForm({{"x", target}}).substr(2)); };
  // The same server under another host name: a second host that would answer.
  const std::string elsewhere = "http://localhost:" + std::to_string(s_server->port()) + "/stolen";
  auto stolen = [&] {
    Outcome o;
    http::get(url("/stolen-count"), {}, keep(o), keepError(o));
    wait(o);
    return o.response ? o.response->body : std::string("?");
  };
  rt::settings().set("http.redirectHosts", nlohmann::json::array());

  struct Case {
    std::string name;
    std::function<void(Outcome&)> start;
    bool followed;
  };
  const std::vector<Case> cases = {
      {"get, same host", [&](Outcome& o) { http::get(goTo(url("/text")), {}, keep(o), keepError(o)); }, true},
      {"get, other host", [&](Outcome& o) { http::get(goTo(elsewhere), {}, keep(o), keepError(o)); }, false},
      {"get, other port", [&](Outcome& o) { http::get(goTo("http://127.0.0.1:1/stolen"), {}, keep(o), keepError(o)); },
       false},
      {"get, other scheme", [&](Outcome& o) { http::get(goTo("file:///etc/passwd"), {}, keep(o), keepError(o)); },
       false},
      {"download, other host",
       [&](Outcome& o) { http::download(goTo(elsewhere), "Downloads/icon.png", {}, keepPath(o), keepError(o)); }, false},
      {"post, same host",
       [&](Outcome& o) { http::postForm(goTo(url("/echo")), {{"answer", "1"}}, {}, keep(o), keepError(o)); }, false},
      {"post, other host",
       [&](Outcome& o) { http::postForm(goTo(elsewhere), {{"answer", "1"}}, {}, keep(o), keepError(o)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_log.clear();
    Outcome o;
    c.start(o);
    wait(o);
    EXPECT_EQ(o.calls, 1);
    if (c.followed) {
      ASSERT_TRUE(o.response) << o.error.value_or("");
      EXPECT_EQ(o.response->body, "hello from the server");
      EXPECT_EQ(m_log.count("; following"), 1);
    } else {
      ASSERT_TRUE(o.error);
      EXPECT_NE(o.error->find("not followed"), std::string::npos) << *o.error;
      EXPECT_EQ(m_log.count("not followed"), 1);
    }
  }
  EXPECT_EQ(stolen(), "0");
  EXPECT_FALSE(fs::exists(storageDir() / "Downloads" / "icon.png"));

  // A host the settings allow may be reached by a GET, never by a post.
  rt::settings().set("http.redirectHosts", nlohmann::json::array({"LocalHost"}));
  Outcome allowed;
  http::download(goTo(elsewhere), "Downloads/icon.png", {}, keepPath(allowed), keepError(allowed));
  wait(allowed);
  EXPECT_TRUE(allowed.path) << allowed.error.value_or("");
  Outcome post;
  http::postForm(goTo(elsewhere), {{"answer", "1"}}, {}, keep(post), keepError(post));
  wait(post);
  EXPECT_TRUE(post.error);
  EXPECT_EQ(stolen(), "1");
  rt::settings().set("http.redirectHosts", nlohmann::json::array());
}

TEST_F(HttpTest, StatusOutsideTwoHundredsIsAnError) {
  for (const int status : {404, 500, 301}) {
    Outcome o;
    http::get(url("/status/" + std::to_string(status)), {}, keep(o), keepError(o));
    wait(o);
    EXPECT_EQ(o.calls, 1);
    EXPECT_FALSE(o.response);
    ASSERT_TRUE(o.error);
    EXPECT_NE(o.error->find("HTTP status " + std::to_string(status)), std::string::npos) << *o.error;
  }
}

TEST_F(HttpTest, DownloadWritesIntoStorageOnlyOnSuccess) {
  Outcome ok;
  http::download(url("/bytes/70000"), "Downloads/pic.png", {}, keepPath(ok), keepError(ok));
  wait(ok);
  ASSERT_TRUE(ok.path) << ok.error.value_or("");
  EXPECT_EQ(fs::path(*ok.path), storageDir() / "Downloads" / "pic.png");
  const auto bytes = rt::storage::readFile("Downloads", "pic.png");
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 70000u);
  for (std::size_t i = 0; i < bytes->size(); ++i)
    ASSERT_EQ(static_cast<unsigned char>((*bytes)[i]), i % 256) << i;

  // A 404 writes nothing at all.
  Outcome missing;
  http::download(url("/status/404"), "Downloads/missing.txt", {}, keepPath(missing), keepError(missing));
  wait(missing);
  ASSERT_TRUE(missing.error);
  EXPECT_NE(missing.error->find("404"), std::string::npos);
  EXPECT_FALSE(rt::storage::exists("Downloads", "missing.txt"));

  // A failed status, a cut-off body and a time-out leave a good file as it was.
  ASSERT_TRUE(rt::storage::writeFile("Downloads", "keep.txt", "good"));
  for (const std::string path : {"/status/500", "/partial", "/slow/3000"}) {
    SCOPED_TRACE(path);
    Outcome bad;
    http::download(url(path), "Downloads/keep.txt", timeout(300), keepPath(bad), keepError(bad));
    wait(bad);
    EXPECT_TRUE(bad.error);
    EXPECT_EQ(rt::storage::readFile("Downloads", "keep.txt"), "good");
  }
  // Nothing but the two good files, and no temporary left behind.
  auto files = allFiles();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"storage/Downloads/keep.txt", "storage/Downloads/pic.png"}));
}

TEST_F(HttpTest, DownloadNamesStayInsideStorage) {
  struct Case {
    std::string target;
    std::optional<std::string> written;  // relative to the storage folder; none when refused
  };
  const std::vector<Case> cases = {
      {"Downloads/../../../x", std::nullopt},
      {"../x", std::nullopt},
      {"/etc/passwd", "etc/passwd"},  // a leading "/" is the storage folder itself
      {"Downloads/.hidden", "Downloads/hidden"},
      {"Downloads/", "Downloads/file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    Outcome o;
    http::download(url("/text"), c.target, {}, keepPath(o), keepError(o));
    EXPECT_FALSE(o.finished());
    wait(o);
    if (!c.written) {
      ASSERT_TRUE(o.error);
      EXPECT_NE(o.error->find("refused"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(o.path) << o.error.value_or("");
    EXPECT_EQ(fs::path(*o.path), storageDir() / *c.written);
  }
  for (const auto& f : allFiles()) EXPECT_TRUE(f.starts_with("storage/")) << f;
}

TEST_F(HttpTest, TimeOutIsAnErrorThatSaysSo) {
  Outcome o;
  const auto start = std::chrono::steady_clock::now();
  http::get(url("/slow/3000"), timeout(400), keep(o), keepError(o));
  wait(o);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_TRUE(o.error);
  EXPECT_FALSE(o.response);
  EXPECT_NE(o.error->find("timed out"), std::string::npos) << *o.error;
  EXPECT_LT(took.count(), 2500);

  // The same server answers in time when it is quick enough.
  Outcome quick;
  http::get(url("/slow/50"), timeout(2000), keep(quick), keepError(quick));
  wait(quick);
  ASSERT_TRUE(quick.response) << quick.error.value_or("");
  EXPECT_EQ(quick.response->body, "slow body");
}

TEST_F(HttpTest, FormPostSendsTheFieldsUrlEncoded) {
  const http::Fields fields = {{"name", "Ana Mar\xC3\xAD" "a"}, {"score", "10&more=1"}, {"what?", "a+b/c"}, {"empty", ""}};
  const std::string encoded = "name=Ana%20Mar%C3%ADa&score=10%26more%3D1&what%3F=a%2Bb%2Fc&empty=";
  EXPECT_EQ(http::encodeForm(fields), encoded);
  Outcome o;
  http::postForm(url("/echo"), fields, {}, keep(o), keepError(o));
  wait(o);
  ASSERT_TRUE(o.response) << o.error.value_or("");
  EXPECT_EQ(o.response->body, encoded);
  EXPECT_EQ(o.response->header("X-Got-Type"), "application/x-www-form-urlencoded");

  Outcome notThere;
  http::postForm(url("/nowhere"), fields, {}, keep(notThere), keepError(notThere));
  wait(notThere);
  ASSERT_TRUE(notThere.error);
  EXPECT_NE(notThere.error->find("404"), std::string::npos);
}

TEST_F(HttpTest, ProbeSaysWhetherAServerAnswers) {
  ClosedPort closed;
  ASSERT_GT(closed.port(), 0);
  const std::vector<std::pair<std::string, bool>> cases = {
      {url("/text"), true},
      {url("/status/404"), true},  // an answer, even a refusal, means the network is there
      {"http://127.0.0.1:" + std::to_string(closed.port()) + "/", false},
      {"ftp://127.0.0.1/", false},
  };
  for (const auto& [address, reachable] : cases) {
    SCOPED_TRACE(address);
    std::optional<bool> got;
    http::probe(address, 1000, [&](bool r) { got = r; });
    EXPECT_FALSE(got);
    ASSERT_TRUE(runUntil([&] { return got.has_value(); }));
    EXPECT_EQ(*got, reachable);
  }
}

TEST_F(HttpTest, OtherSchemesAreRefusedWithALogLine) {
  for (const std::string address : {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)", "no address"}) {
    SCOPED_TRACE(address);
    m_log.clear();
    Outcome get;
    Outcome post;
    Outcome down;
    http::get(address, {}, keep(get), keepError(get));
    http::postForm(address, {{"a", "b"}}, {}, keep(post), keepError(post));
    http::download(address, "x.txt", {}, keepPath(down), keepError(down));
    EXPECT_FALSE(get.finished() || post.finished() || down.finished());
    m_rt.advance(0);
    for (const Outcome* o : {&get, &post, &down}) {
      EXPECT_EQ(o->calls, 1);
      ASSERT_TRUE(o->error);
      EXPECT_NE(o->error->find("refused"), std::string::npos) << *o->error;
    }
    EXPECT_EQ(m_log.count("refused"), 3);
  }
  EXPECT_TRUE(allFiles().empty());
}

TEST_F(HttpTest, LogsNeverHoldQueriesHeadersOrBodies) {
  Outcome a;
  Outcome b;
  Outcome c;
  http::get(url("/text?token=SECRET1"), withHeaders({{"Authorization", "Bearer SECRET2"}}), keep(a), keepError(a));
  http::postForm(url("/echo?key=SECRET3"), {{"password", "SECRET4"}}, {}, keep(b), keepError(b));
  http::get(url("/status/404?token=SECRET5"), {}, keep(c), keepError(c));
  ASSERT_TRUE(runUntil([&] { return a.finished() && b.finished() && c.finished(); }));
  ASSERT_TRUE(a.response && b.response && c.error);
  EXPECT_EQ(c.error->find("SECRET"), std::string::npos) << *c.error;
  EXPECT_EQ(m_log.count("SECRET"), 0);
  // The address is still named, by scheme, host and path.
  EXPECT_EQ(m_log.count(url("/text")), 1);
  EXPECT_EQ(m_log.count(url("/echo")), 1);
  EXPECT_EQ(http::describeUrl("https://user:pw@example.org:8443/a/b?x=1#frag"), "https://example.org:8443/a/b");
}

TEST_F(HttpTest, CancelledTokenMeansNoCallback) {
  rt::Scope scope;
  Outcome get;
  Outcome down;
  std::optional<bool> probed;
  http::get(url("/slow/100"), {}, keep(get), keepError(get), scope.token());
  http::download(url("/text"), "Downloads/a.txt", {}, keepPath(down), keepError(down), scope.token());
  http::probe(url("/text"), 1000, [&](bool r) { probed = r; }, scope.token());
  http::get("ftp://127.0.0.1/", {}, keep(get), keepError(get), scope.token());
  scope.cancel();
  ASSERT_TRUE(runUntil([&] { return m_rt.loop().jobsInFlight() == 0; }));
  m_rt.advance(10);
  EXPECT_EQ(get.calls + down.calls, 0);
  EXPECT_FALSE(probed);
}

}  // namespace
