#pragma once
// What to send: method, address, headers in the order they go out, body, time-outs and, for a
// download, the folder and file name the body is written to.
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post, Put };

const char* HttpMethodName(HttpMethod method);

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;  // http://, https:// or file:// (file only for GET)
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds totalTimeout{0};      // 0: no limit (large stems on slow links)
  std::chrono::milliseconds stallTimeout{30000};  // nothing received for this long: fail; 0: off

  // Download: the body goes to destinationFolder/destinationName, which must stay in the folder.
  bool downloadToFile = false;
  std::filesystem::path destinationFolder;
  std::string destinationName;

  static HttpRequest Get(std::string url);
  // An empty content type sends no Content-Type header at all.
  static HttpRequest Post(std::string url, std::string body, std::string contentType);
  static HttpRequest Put(std::string url, std::string body, std::string contentType);

  HttpRequest& Header(std::string name, std::string value);
  HttpRequest& DownloadTo(std::filesystem::path folder, std::string name);
  HttpRequest& Timeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
};

}  // namespace engine
