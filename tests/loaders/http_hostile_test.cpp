// Redirects and addresses a hostile server may try, against a raw loopback
// server that answers each path with the bytes a test gives: hop limits,
// loops, other schemes in a location, https to http, CR and LF in a
// location, user-info in an address, and form posts that are redirected.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "Support.h"
#include "platform/Http.h"
#include "support/LoopbackListener.h"

namespace {

namespace http = rt::http;

// Answers a path with a redirect to a location, or with "landed" for /end;
// keeps each request's head as it arrived.
class RedirectServer {
 public:
  // The raw Location header value sent for `path`.
  void redirect(const std::string& path, const std::string& location) {
    std::lock_guard lock(m_mutex);
    m_locations[path] = location;
  }
  [[nodiscard]] std::string url(const std::string& path) const { return m_listener.url(path); }
  [[nodiscard]] std::vector<std::string> heads() const {
    std::lock_guard lock(m_mutex);
    return m_heads;
  }

 private:
  void answer(int c) {
    const std::string head = cgtest::LoopbackListener::readHead(c, nullptr);
    const std::size_t sp1 = head.find(' ');
    const std::size_t sp2 = head.find(' ', sp1 + 1);
    const std::string path = sp1 == std::string::npos ? "" : head.substr(sp1 + 1, sp2 - sp1 - 1);
    std::optional<std::string> location;
    {
      std::lock_guard lock(m_mutex);
      m_heads.push_back(head);
      if (auto it = m_locations.find(path); it != m_locations.end()) location = it->second;
    }
    if (location)
      cgtest::LoopbackListener::reply(c, "HTTP/1.1 302 Found\r\nLocation: " + *location +
                                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    else
      cgtest::LoopbackListener::reply(c, "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nlanded");
  }
  mutable std::mutex m_mutex;
  std::map<std::string, std::string> m_locations;
  std::vector<std::string> m_heads;
  cgtest::LoopbackListener m_listener{[this](int c) { answer(c); }};
};

class HostileHttpTest : public cgtest::LoaderTest {
 protected:
  struct Outcome {
    bool done = false;
    std::optional<std::string> body, error;
  };
  // Starts a request with callbacks that fill an outcome, and waits for it.
  template <class Start>
  Outcome outcomeOf(const std::string& url, Start start) {
    Outcome o;
    auto done = [&o](http::Response r) {
      o.done = true;
      o.body = r.body;
    };
    auto failed = [&o](const std::string& m) {
      o.done = true;
      o.error = m;
    };
    start(done, failed);
    EXPECT_TRUE(runUntil([&] { return o.done; })) << url;
    return o;
  }
  Outcome get(const std::string& url) {
    return outcomeOf(url, [&](auto done, auto error) { http::get(url, {}, done, error); });
  }
  Outcome post(const std::string& url) {
    return outcomeOf(url, [&](auto done, auto error) { http::postForm(url, {{"answer", "secret"}}, {}, done, error); });
  }
  RedirectServer server;
};

TEST_F(HostileHttpTest, RedirectsThatAreNotFollowed) {
  // Five hops land; a sixth, or a loop, is refused.
  for (int i = 0; i < 6; ++i) server.redirect("/hop" + std::to_string(i), "/hop" + std::to_string(i + 1));
  server.redirect("/hop6", "/end");
  server.redirect("/five", "/hop3");
  server.redirect("/loop", "/loop");
  server.redirect("/js", "javascript:alert(1)");
  server.redirect("/data", "data:text/html,<b>x</b>");
  server.redirect("/file", "file:///etc/passwd");
  server.redirect("/tohttps", "https://127.0.0.1:1/end");
  server.redirect("/userinfo", "http://127.0.0.1:1@elsewhere.invalid/end");
  server.redirect("/post", "/end");
  struct Case {
    const char* what;
    std::string path;
    bool isPost;
    const char* refusal;  // nullptr: lands
  };
  const std::vector<Case> cases = {
      {"five hops", "/five", false, nullptr},
      {"six hops", "/hop0", false, "more than 5 redirects"},
      {"a loop", "/loop", false, "more than 5 redirects"},
      {"javascript:", "/js", false, "not followed"},
      {"data:", "/data", false, "not followed"},
      {"file:", "/file", false, "not followed"},
      {"to https on another port", "/tohttps", false, "not followed"},
      {"user-info hiding another host", "/userinfo", false, "not followed"},
      {"a form post", "/post", true, "a form post follows no redirect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_log.clear();
    const Outcome o = c.isPost ? post(server.url(c.path)) : get(server.url(c.path));
    if (!c.refusal) {
      EXPECT_EQ(o.body.value_or(o.error.value_or("")), "landed");
      continue;
    }
    ASSERT_TRUE(o.error) << o.body.value_or("");
    EXPECT_NE(o.error->find(c.refusal), std::string::npos) << *o.error;
    EXPECT_TRUE(m_log.has("not followed")) << m_log.all();
  }
  // Nothing went anywhere but this server, and no post body was sent twice.
  int posts = 0;
  for (const auto& h : server.heads()) posts += h.starts_with("POST");
  EXPECT_EQ(posts, 1);
}

// A CR or LF in a location never reaches the next request as a header of
// its own, and user-info in an address never reaches the log.
TEST_F(HostileHttpTest, LocationsAndAddressesCannotAddHeadersOrLogSecrets) {
  server.redirect("/encoded", "/end%0d%0aX-Injected:%20yes");
  server.redirect("/bare", "/end\rX-Injected: yes");
  for (const char* path : {"/encoded", "/bare"}) {
    SCOPED_TRACE(path);
    const Outcome o = get(server.url(path));
    EXPECT_TRUE(o.done);
  }
  for (const auto& head : server.heads()) EXPECT_EQ(head.find("\nX-Injected"), std::string::npos) << head;

  m_log.clear();
  const std::string withUser = "http://child:hunter2@127.0.0.1:" + server.url("/").substr(17);
  const Outcome o = get(withUser + "end");
  EXPECT_EQ(o.body.value_or(o.error.value_or("")), "landed");
  EXPECT_FALSE(m_log.all().empty());
  EXPECT_EQ(m_log.all().find("hunter2"), std::string::npos) << m_log.all();
}

}  // namespace

namespace {

// Answers nest at most kMaxAnswerDepth deep; far deeper ones are refused as
// they are read, without the stack growing with them.
TEST(AnswerDepth, JsonAndXmlNestAtMostTheBound) {
  auto json = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  auto xml = [](int depth) {
    std::string x;
    for (int i = 0; i < depth; ++i) x += "<a>";
    for (int i = 0; i < depth; ++i) x += "</a>";
    return x;
  };
  struct Case {
    int depth;
    bool kept;
  };
  for (const Case c : {Case{1, true}, Case{rt::http::kMaxAnswerDepth, true}, Case{rt::http::kMaxAnswerDepth + 1, false},
                       Case{200000, false}}) {
    SCOPED_TRACE(c.depth);
    std::string error;
    const nlohmann::json j = rt::http::parseJsonAnswer(json(c.depth), error);
    EXPECT_EQ(!j.is_discarded(), c.kept) << error;
    EXPECT_EQ(error.empty(), c.kept) << error;
    pugi::xml_document doc;
    error.clear();
    EXPECT_EQ(rt::http::parseXmlAnswer(xml(c.depth), doc, error), c.kept) << error;
    EXPECT_EQ(static_cast<bool>(doc.first_child()), c.kept);
  }
  std::string error;
  EXPECT_TRUE(rt::http::parseJsonAnswer("{\"a\": [1, {\"b\": 2}]}", error).is_object());
  EXPECT_TRUE(rt::http::parseJsonAnswer("{not json", error).is_discarded());
  EXPECT_EQ(error, "the answer is not JSON");
}

}  // namespace
