#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"

namespace rt::http {
namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct UrlParts {
  bool ok = false;
  std::string scheme, host, port, path, query;
};

UrlParts parseUrl(const std::string& url) {
  UrlParts parts;
  CURLU* u = curl_url();
  if (!u) return parts;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
    auto part = [u](CURLUPart which, std::string& out) {
      char* value = nullptr;
      if (curl_url_get(u, which, &value, 0) == CURLUE_OK && value) out = value;
      curl_free(value);
    };
    part(CURLUPART_SCHEME, parts.scheme);
    part(CURLUPART_HOST, parts.host);
    part(CURLUPART_PORT, parts.port);
    part(CURLUPART_PATH, parts.path);
    part(CURLUPART_QUERY, parts.query);
    parts.scheme = lower(parts.scheme);
    parts.ok = !parts.scheme.empty() && !parts.host.empty();
  }
  curl_url_cleanup(u);
  return parts;
}

std::string describe(const UrlParts& p) {
  return p.scheme + "://" + p.host + (p.port.empty() ? "" : ":" + p.port) + p.path;
}

// One request as the worker runs it, with its outcome.
struct Job {
  enum class Kind { Get, Post, Head };
  Kind kind = Kind::Get;
  std::string url;
  std::string what;   // "GET http://host/path", safe to log
  std::string query;  // kept only to make sure no message repeats it
  Options options;
  std::string postBody;
  std::FILE* sink = nullptr;  // downloads write here instead of the body
  long long received = 0;
  bool tooLarge = false;
  bool sinkFailed = false;

  // Hosts besides the request's own that a GET may be redirected to (from
  // the settings, read on the loop when the job is made).
  std::vector<std::string> redirectHosts;
  std::string scheme, host, port;  // the request's own, for the redirect rule

  Response response;
  std::string error;  // empty when the request succeeded
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& job = *static_cast<Job*>(user);
  const std::size_t n = size * count;
  if (job.received + static_cast<long long>(n) > job.options.maxBytes) {
    job.tooLarge = true;
    return 0;
  }
  job.received += static_cast<long long>(n);
  if (job.sink) {
    if (std::fwrite(data, 1, n, job.sink) != n) {
      job.sinkFailed = true;
      return 0;
    }
  } else {
    job.response.body.append(data, n);
  }
  return n;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& job = *static_cast<Job*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    job.response.headers.clear();  // a new response (after a redirect or a 100)
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    job.response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return n;
}

constexpr int kMaxRedirects = 5;

std::string portOf(const std::string& scheme, const std::string& port) {
  if (!port.empty()) return port;
  return scheme == "https" ? "443" : "80";
}

// A GET or probe may go on to the same scheme, host and port, or to a host
// that the settings name, and only by http or https.
bool redirectAllowed(const Job& job, const UrlParts& to) {
  if (!to.ok || (to.scheme != "http" && to.scheme != "https")) return false;
  const std::string host = lower(to.host);
  if (to.scheme == job.scheme && host == lower(job.host) && portOf(to.scheme, to.port) == portOf(job.scheme, job.port))
    return true;
  // An allowed host keeps the scheme: https never turns into http.
  if (to.scheme != job.scheme && to.scheme != "https") return false;
  return std::find(job.redirectHosts.begin(), job.redirectHosts.end(), host) != job.redirectHosts.end();
}

void perform(Job& job) {
  globalInit();
  CURL* curl = curl_easy_init();
  if (!curl) {
    job.error = job.what + " failed: cannot start a request";
    return;
  }
  const int total = std::max(1, job.options.timeoutMs);
  const int connect = job.options.connectTimeoutMs > 0 ? job.options.connectTimeoutMs : std::min(total, 10000);
  char errbuf[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : job.options.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());

  curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one hop at a time, so each new address is
  // checked against the request's own before anything is sent to it.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(total));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect));
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "coding-games");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &job);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.options.maxBytes));
  if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (job.kind == Job::Kind::Post) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.postBody.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, job.postBody.c_str());
  } else if (job.kind == Job::Kind::Head) {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  }

  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &job.response.status);
  // A probe only asks whether a server answers: any status will do.
  for (int hops = 0; code == CURLE_OK && job.kind != Job::Kind::Head && job.response.status >= 300 && job.response.status <= 399; ++hops) {
    char* location = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
    if (!location) break;  // a 3xx without a place to go: reported as its status
    const std::string next = location;
    const UrlParts to = parseUrl(next);
    const std::string where = to.ok ? describe(to) : std::string("a malformed address");
    std::string refusal;
    if (job.kind == Job::Kind::Post) {
      // A form post goes only where it was sent: its fields never move on.
      refusal = "a form post follows no redirect";
    } else if (!redirectAllowed(job, to)) {
      refusal = "only the same scheme and host (or a host the settings allow) are followed";
    } else if (hops >= kMaxRedirects) {
      refusal = "more than " + std::to_string(kMaxRedirects) + " redirects";
    }
    if (!refusal.empty()) {
      job.error = job.what + " redirected to " + where + ", not followed: " + refusal;
      break;
    }
    log("http: " + job.what + " redirected to " + where + "; following");
    // The redirect's own body is not part of the answer.
    job.response.body.clear();
    job.received = 0;
    if (job.sink && (std::fflush(job.sink) != 0 || ::ftruncate(::fileno(job.sink), 0) != 0 ||
                     std::fseek(job.sink, 0, SEEK_SET) != 0)) {
      job.sinkFailed = true;
      break;
    }
    job.scheme = to.scheme;
    job.host = to.host;
    job.port = to.port;
    curl_easy_setopt(curl, CURLOPT_URL, next.c_str());
    code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &job.response.status);
  }
  curl_off_t connectedAfter = 0;
  curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectedAfter);

  if (code == CURLE_OPERATION_TIMEDOUT) {
    job.error = job.what + (connectedAfter == 0 ? " timed out connecting after " + std::to_string(connect)
                                                 : " timed out after " + std::to_string(total)) +
                " ms";
  } else if (job.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    job.error = job.what + " failed: the body is larger than " + std::to_string(job.options.maxBytes) + " bytes";
  } else if (job.sinkFailed) {
    job.error = job.what + " failed: cannot write the file";
  } else if (code != CURLE_OK) {
    std::string detail = errbuf[0] ? errbuf : curl_easy_strerror(code);
    // Never repeat a query (it may hold a token) in a message.
    if (!job.query.empty() && detail.find(job.query) != std::string::npos) detail = curl_easy_strerror(code);
    job.error = job.what + " failed: " + detail;
  } else if (!job.error.empty()) {
    // A refused redirect, already described.
  } else if (job.kind != Job::Kind::Head && (job.response.status < 200 || job.response.status > 299)) {
    job.error = job.what + " failed with HTTP status " + std::to_string(job.response.status);
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
}

// The hosts named by the setting "http.redirectHosts" (a list of names, or
// one text with names separated by commas), in lower case.
std::vector<std::string> allowedRedirectHosts() {
  std::vector<std::string> hosts;
  if (!settings().has("http.redirectHosts")) return hosts;
  auto add = [&hosts](std::string name) {
    const auto a = name.find_first_not_of(" \t");
    const auto b = name.find_last_not_of(" \t");
    if (a != std::string::npos) hosts.push_back(lower(name.substr(a, b - a + 1)));
  };
  const nlohmann::json value = settings().value("http.redirectHosts");
  if (value.is_array()) {
    for (const auto& item : value)
      if (item.is_string()) add(item.get<std::string>());
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
      add(text.substr(from, comma - from));
    add(text.substr(from));
  }
  return hosts;
}

// Checks the address and fills the job's description; on refusal the error
// is posted to the loop (never run inside the call) and nothing is returned.
std::shared_ptr<Job> makeJob(Job::Kind kind, const std::string& url, const Options& options, const ErrorFn& onError,
                             const Token& token) {
  Runtime* runtime = Runtime::current();
  if (!runtime) {
    log("http: no runtime for a request");
    return nullptr;
  }
  const UrlParts parts = parseUrl(url);
  std::string refusal;
  if (!parts.ok) {
    refusal = "refused a malformed address";
  } else if (parts.scheme != "http" && parts.scheme != "https") {
    refusal = "refused " + describe(parts) + ": only http and https addresses are allowed";
  }
  if (!refusal.empty()) {
    log("http: " + refusal);
    runtime->loop().post([onError, refusal] { if (onError) onError(refusal); }, token);
    return nullptr;
  }
  auto job = std::make_shared<Job>();
  job->kind = kind;
  job->url = url;
  job->query = parts.query;
  job->scheme = parts.scheme;
  job->host = parts.host;
  job->port = parts.port;
  job->redirectHosts = allowedRedirectHosts();
  job->options = options;
  job->what = std::string(kind == Job::Kind::Post ? "POST " : kind == Job::Kind::Head ? "HEAD " : "GET ") +
              describe(parts);
  return job;
}

void logOutcome(const Job& job) {
  if (!job.error.empty()) {
    log("http: " + job.error);
  } else {
    log("http: " + job.what + " -> " + std::to_string(job.response.status) + " (" + std::to_string(job.received) +
        " bytes)");
  }
}

// Runs the job on a worker (not awaited: network time is not virtual time)
// and calls back on the loop.
void run(const std::shared_ptr<Job>& job, std::function<void()> work, std::function<void()> done, Token token) {
  Runtime::get().loop().runBlocking([job, work = std::move(work)] {
    work();
    logOutcome(*job);
  }, std::move(done), std::move(token), false);
}

void request(const std::shared_ptr<Job>& job, std::function<void(Response)> onDone, ErrorFn onError, Token token) {
  run(job, [job] { perform(*job); },
      [job, onDone = std::move(onDone), onError = std::move(onError)] {
        if (!job->error.empty()) {
          if (onError) onError(job->error);
        } else if (onDone) {
          onDone(std::move(job->response));
        }
      },
      std::move(token));
}

}  // namespace

std::string Response::header(const std::string& name) const {
  const std::string wanted = lower(name);
  for (const auto& [n, v] : headers)
    if (lower(n) == wanted) return v;
  return {};
}

std::string encodeForm(const Fields& fields) {
  globalInit();
  std::string out;
  auto escape = [](const std::string& s) {
    char* e = curl_easy_escape(nullptr, s.data(), static_cast<int>(s.size()));
    std::string r = e ? e : "";
    curl_free(e);
    return r;
  };
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += escape(name) + '=' + escape(value);
  }
  return out;
}

nlohmann::json parseJsonAnswer(const std::string& text, std::string& error, int maxDepth) {
  bool tooDeep = false;
  // The reader keeps its nesting on a list, not the stack; a value past the
  // bound is dropped as soon as it opens, and the answer with it.
  const nlohmann::json::parser_callback_t bound = [&tooDeep, maxDepth](int depth, nlohmann::json::parse_event_t event,
                                                                     nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= maxDepth) {
      tooDeep = true;
      return false;
    }
    return !tooDeep;
  };
  nlohmann::json j = nlohmann::json::parse(text, bound, false);
  if (tooDeep) {
    error = "the answer nests deeper than " + std::to_string(maxDepth);
    return nlohmann::json::value_t::discarded;
  }
  if (j.is_discarded()) error = "the answer is not JSON";
  return j;
}

bool parseXmlAnswer(const std::string& text, pugi::xml_document& doc, std::string& error, int maxDepth) {
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    error = std::string("does not parse: ") + parsed.description();
    doc.reset();
    return false;
  }
  // Walked without recursion: down to a first child, on to the next sibling,
  // back up through the parents.
  int depth = 0;
  pugi::xml_node node = doc.first_child();
  while (node) {
    if (node.type() == pugi::node_element && depth + 1 > maxDepth) {
      error = "nests deeper than " + std::to_string(maxDepth) + " elements";
      doc.reset();
      return false;
    }
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    while (node && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node) node = node.next_sibling();
  }
  return true;
}

std::string describeUrl(const std::string& url) {
  const UrlParts parts = parseUrl(url);
  return parts.ok ? describe(parts) : std::string();
}

void get(const std::string& url, const Options& options, std::function<void(Response)> onDone, ErrorFn onError,
         Token token) {
  auto job = makeJob(Job::Kind::Get, url, options, onError, token);
  if (job) request(job, std::move(onDone), std::move(onError), std::move(token));
}

void postForm(const std::string& url, const Fields& fields, const Options& options,
              std::function<void(Response)> onDone, ErrorFn onError, Token token) {
  auto job = makeJob(Job::Kind::Post, url, options, onError, token);
  if (!job) return;
  job->postBody = encodeForm(fields);
  request(job, std::move(onDone), std::move(onError), std::move(token));
}

void download(const std::string& url, const std::string& storageRelPath, const Options& options,
              std::function<void(std::string path)> onDone, ErrorFn onError, Token token) {
  auto job = makeJob(Job::Kind::Get, url, options, onError, token);
  if (!job) return;
  // A leading "/" means the storage folder itself.
  const std::string rel = storageRelPath.substr(std::min(storageRelPath.find_first_not_of('/'), storageRelPath.size()));
  const auto slash = rel.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : rel.substr(0, slash);
  const std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
  const std::string target = storage::pathOf(folder, name);
  if (target.empty()) {
    const std::string refusal = job->what + " refused: the target folder is outside the storage folder";
    log("http: " + refusal);
    Runtime::get().loop().post([onError, refusal] { if (onError) onError(refusal); }, token);
    return;
  }
  run(job,
      [job, folder, name, target] {
        // Written under a temporary name (never through a link) and put in place whole.
        std::string error;
        auto out = storage::NewFile::create(folder, name, error);
        if (!out) {
          job->error = job->what + " failed: cannot write " + target + ": " + error;
          return;
        }
        job->sink = out->file();
        perform(*job);
        job->sink = nullptr;
        if (job->error.empty() && !out->commit(error))
          job->error = job->what + " failed: cannot write " + target + ": " + error;
      },
      [job, target, onDone = std::move(onDone), onError = std::move(onError)] {
        if (!job->error.empty()) {
          if (onError) onError(job->error);
        } else if (onDone) {
          onDone(target);
        }
      },
      std::move(token));
}

void probe(const std::string& url, int timeoutMs, std::function<void(bool reachable)> onResult, Token token) {
  Options options;
  options.timeoutMs = timeoutMs;
  auto job = makeJob(Job::Kind::Head, url, options, [onResult](const std::string&) { if (onResult) onResult(false); },
                     token);
  if (!job) return;
  run(job, [job] { perform(*job); },
      [job, onResult = std::move(onResult)] {
        if (onResult) onResult(job->error.empty() && job->response.status > 0);
      },
      std::move(token));
}

}  // namespace rt::http
