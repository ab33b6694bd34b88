#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Loaders.h"
#include "platform/Scope.h"

namespace pugi {
class xml_document;
}

namespace rt::http {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Options {
  // Whole request, connection included.
  int timeoutMs = 15000;
  // Connection alone; 0 means the smaller of timeoutMs and 10 s.
  int connectTimeoutMs = 0;
  // Extra request headers as name and value.
  Fields headers;
  // Bodies larger than this are refused.
  long long maxBytes = 64LL * 1024 * 1024;
};

struct Response {
  long status = 0;
  std::string body;
  // Headers of the final response (after redirects), in order received.
  Fields headers;
  // Value of the first header with this name (any case), or "".
  [[nodiscard]] std::string header(const std::string& name) const;
};

// Requests run with libcurl on a worker; the outcome arrives on the loop,
// never inside the call, and not at all when `token` is cancelled first.
// Only http and https addresses are accepted. A GET or download follows a
// redirect (at most 5) only to the same scheme, host and port, or to a host
// named in the setting "http.redirectHosts" (never from https to http); a
// form post follows none. Each redirect followed or refused is logged, and a
// refused one is an error that says so. A status
// outside 2xx is an error whose message holds the status; a connect or total
// time-out is an error whose message says "timed out". Log lines and error
// messages name the address by scheme, host and path only, never its query,
// the headers or a body, which may hold secrets.
void get(const std::string& url, const Options& options, std::function<void(Response)> onDone, ErrorFn onError,
         Token token = {});

// GETs `url` into `storageRelPath` (relative to the storage folder; its last
// part is reduced with rt::safeName, its folder may not hold ".."). The body
// goes to a temporary file that replaces the target only after a 2xx
// response, so a failed or partial download never replaces a good file.
// `onDone` gets the full path written.
void download(const std::string& url, const std::string& storageRelPath, const Options& options,
              std::function<void(std::string path)> onDone, ErrorFn onError, Token token = {});

// POSTs the fields URL-encoded (application/x-www-form-urlencoded).
void postForm(const std::string& url, const Fields& fields, const Options& options,
              std::function<void(Response)> onDone, ErrorFn onError, Token token = {});

// True when a server answered at `url` (any HTTP status) within the time.
void probe(const std::string& url, int timeoutMs, std::function<void(bool reachable)> onResult, Token token = {});

// JSON and XML from the network nest no deeper than this: the checks run
// while the text is read (neither reader recurses), so nothing later that
// walks or prints the tree can run out of stack on a hostile answer.
inline constexpr int kMaxAnswerDepth = 64;
// The answer as JSON; a discarded value, with `error` set, when it does not
// parse or nests deeper than `maxDepth`.
nlohmann::json parseJsonAnswer(const std::string& text, std::string& error, int maxDepth = kMaxAnswerDepth);
// The answer as XML into `doc`; false, with `error` set and `doc` emptied,
// when it does not parse or its elements nest deeper than `maxDepth`
// (`error` then reads "does not parse: ..." or "nests deeper than ...").
bool parseXmlAnswer(const std::string& text, pugi::xml_document& doc, std::string& error,
                    int maxDepth = kMaxAnswerDepth);

// "name=value&..." with both sides percent-encoded.
std::string encodeForm(const Fields& fields);
// The address as scheme://host[:port]/path, for logs; "" when it does not parse.
std::string describeUrl(const std::string& url);

}  // namespace rt::http
