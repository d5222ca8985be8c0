/*
 * Downloads a picture in a coroutine and puts it on the image once it has arrived.
 */
#include "game/scenes/test_reqests.h"

#include "platform/runtime.h"

// The address is taken by value, so the coroutine keeps its own copy across the wait.
Routine testReqests::LoadImgFromServer(std::string url) {
  auto request = runtime().web().DownloadImage(url);
  const ImageDownload* pending = request.get();
  co_await WaitUntil{[pending] { return pending->isDone; }};
  if (!request->succeeded()) co_return;  // the web service has logged why
  tex = request->texture;
  if (img) img->sprite = CreateSprite(*tex, {0.5f, 0.5f}, 100, url);
  LogInfo("testReqests: picture of " + std::to_string(tex->width) + "x" + std::to_string(tex->height) +
          " from " + url);
}
