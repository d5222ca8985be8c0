/*
 * Downloads images in the browser through the page's fetch. StartDownload files the request under
 * an id and hands the script plain values; the script later answers with bytes or an error text,
 * and Finish takes the request out, decodes the body and delivers a texture or the reason. Service
 * address and id together name a download on the page, which lets the destructor abandon those
 * still pending, so that none of them answers a destroyed service.
 */
#include "platform/fetch_web.h"

#include <emscripten.h>

#include "platform/log.h"

// The page's side of a download: fetch with an abort for each limit, the body read piece by piece so an
// oversized one is dropped while it arrives. The answer comes back through budni_fetch_done, unless the
// download was abandoned first.
// clang-format off
EM_JS(void, budni_fetch_start, (void* service, int id, const char* address, double connectMs, double totalMs,
                                double maxBytes), {
  var url = UTF8ToString(address);
  var fetches = Module.budniFetches || (Module.budniFetches = new Map());
  var key = service + '/' + id;
  var abort = new AbortController();
  var why = "";
  var stop = function(reason) {
    // Recorded before the abort, since the aborted fetch rejects with a general message and the
    // handler at the end prefers this reason.
    why = reason;
    abort.abort();
  };
  var connect = setTimeout(function() { stop('no answer within ' + connectMs / 1000 + ' s'); }, connectMs);
  var total = setTimeout(function() { stop('not done within ' + totalMs / 1000 + ' s'); }, totalMs);
  var tooBig = 'the body is larger than ' + maxBytes + ' bytes';
  fetches.set(key, function() {
    // Removing the key marks the download as abandoned: the abort still leads to done, which finds
    // no key and returns without calling the service.
    fetches.delete(key);
    stop('abandoned');
  });
  var read = async function() {
    var response = await fetch(url, {signal: abort.signal, credentials: 'omit', referrerPolicy: 'no-referrer'});
    // The server has answered, so only the total limit still runs while the body arrives.
    clearTimeout(connect);
    if (!response.ok) throw new Error('the server answered ' + response.status);
    // A missing or unreadable length counts as 0 and lets the read begin; the loop's own byte
    // count then enforces the limit.
    var declared = Number(response.headers.get('Content-Length')) || 0;
    var chunks = [];
    var size = 0;
    var reader = declared <= maxBytes && response.body ? response.body.getReader() : null;
    // Reading ends with the piece that crosses the limit: at 1000 bytes, two pieces of 600 stop it
    // at 1200.
    while (reader && size <= maxBytes) {
      var part = await reader.read();
      if (part.done) break;
      chunks.push(part.value);
      size += part.value.length;
    }
    if (declared > maxBytes || size > maxBytes) {
      // Aborts what is still arriving, which throwing alone would not do.
      stop(tooBig);
      throw new Error(tooBig);
    }
    var body = new Uint8Array(size);
    var at = 0;
    chunks.forEach(function(chunk) {
      body.set(chunk, at);
      at += chunk.length;
    });
    return body;
  };
  var done = function(body, error) {
    clearTimeout(connect);
    clearTimeout(total);
    if (!fetches.has(key)) return;
    fetches.delete(key);
    var size = body ? body.length : 0;
    // The extra byte keeps the allocation from being zero-sized when there is no body.
    var data = _malloc(size + 1);
    if (size) HEAPU8.set(body, data);
    var length = lengthBytesUTF8(error) + 1;
    var text = _malloc(length);
    stringToUTF8(error, text, length);
    _budni_fetch_done(service, id, data, size, text);
    // Both buffers last only for the call above, so the C++ side must decode or copy them before
    // it returns.
    _free(data);
    _free(text);
  };
  read().then(function(body) { done(body, ""); },
              function(e) { done(null, why || String(e && e.message || e)); });
});

EM_JS(void, budni_fetch_abandon, (void* service, int id), {
  var abandon = Module.budniFetches && Module.budniFetches.get(service + '/' + id);
  if (abandon) abandon();
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void budni_fetch_done(FetchWebService* service, int id, const uint8_t* body,
                                                      int size, const char* error) {
  service->Finish(id, body, static_cast<size_t>(size), error);
}

std::unique_ptr<WebService> MakeNetworkWebService(Runtime& runtime) {
  return std::make_unique<FetchWebService>(runtime);
}

FetchWebService::~FetchWebService() {
  for (const auto& [id, pending] : pending_) budni_fetch_abandon(this, id);
}

void FetchWebService::StartDownload(const std::string& url, const DownloadLimits& limits,
                                    std::shared_ptr<ImageDownload> request) {
  int id = nextId_++;
  // Filed before the fetch starts, so the answer finds its entry.
  pending_[id] = {url, limits.maxSide, std::move(request)};
  budni_fetch_start(this, id, url.c_str(), limits.connectSeconds * 1000, limits.totalSeconds * 1000,
                    static_cast<double>(limits.maxBytes));
}

void FetchWebService::Finish(int id, const uint8_t* body, size_t size, const std::string& error) {
  auto it = pending_.find(id);
  GUARD(it != pending_.end(), "no download " + std::to_string(id));
  // Moved out and erased before delivery, so nothing that Deliver sets off can find this download
  // still pending.
  Pending pending = std::move(it->second);
  pending_.erase(it);
  if (!error.empty()) {
    Deliver(std::move(pending.request), pending.url, nullptr, error);
    return;
  }
  // The decode decides what the body is, whatever the server called it.
  std::string why;
  auto texture = DecodePng(body, size, pending.maxSide, &why);
  if (!texture) {
    Deliver(std::move(pending.request), pending.url, nullptr, why);
    return;
  }
  Deliver(std::move(pending.request), pending.url, std::make_shared<const Texture>(std::move(*texture)), "");
}
