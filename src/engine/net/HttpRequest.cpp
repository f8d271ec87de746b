/*
 * Builds request values for the supported methods. The static makers fill in a fresh request, and
 * the setters change it in place and return it, so calls can be chained in any order. Addresses,
 * headers and paths are stored here without being checked.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
  }
  // Reached only by a value outside the enumerators; the caller still gets a valid string.
  return "GET";
}

namespace {

HttpRequest WithBody(HttpMethod method, std::string url, std::string body, std::string contentType) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  if (!contentType.empty()) request.Header("Content-Type", std::move(contentType));
  return request;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return WithBody(HttpMethod::Post, std::move(url), std::move(body), std::move(contentType));
}

HttpRequest HttpRequest::Put(std::string url, std::string body, std::string contentType) {
  return WithBody(HttpMethod::Put, std::move(url), std::move(body), std::move(contentType));
}

HttpRequest& HttpRequest::Header(std::string name, std::string value) {
  // Appends without looking for an equal name, so setting a header twice keeps both entries in
  // call order.
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpRequest& HttpRequest::DownloadTo(std::filesystem::path folder, std::string name) {
  downloadToFile = true;
  destinationFolder = std::move(folder);
  destinationName = std::move(name);
  return *this;
}

HttpRequest& HttpRequest::Timeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
  // Leaves stallTimeout as it was; that one is set directly on the field.
  connectTimeout = connect;
  totalTimeout = total;
  return *this;
}

}  // namespace engine
