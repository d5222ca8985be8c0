/*
 * Downloads pictures from a local HTTP server through testReqests and checks what ends up in its
 * image and texture. SetUp registers a good picture, a text and an oversized body, then puts the
 * curl web service into the world. Load builds the component, begins the world and runs frames
 * until the component has no coroutine left, so the tests look only at a finished download.
 */
#include "game/scenes/test_reqests.h"

#include <gtest/gtest.h>

#include "platform/web_curl.h"
#include "tests/support/http_server.h"
#include "tests/support/png_writer.h"
#include "tests/support/world.h"

namespace {
// An image with its scene picture, filled from the local server with the real web service.
class PictureDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion in SetUp keeps the test body from running, so a server that cannot listen
    // fails here and not as a string of download errors.
    ASSERT_TRUE(server.listening());
    HttpReply png;
    png.body = EncodePng(256, 128, TestPattern(256, 128));
    server.Route("/picture.png", png);
    HttpReply text;
    text.body = "Сервер на обслуживании";
    server.Route("/maintenance", text);  // called a picture, it is not one
    HttpReply big;
    // The body starts as a valid PNG and exceeds maxBytes by exactly that PNG's length, so its
    // beginning alone gives no reason to refuse it.
    big.body = png.body + std::string(DownloadLimits{}.maxBytes, 'x');
    big.sendLength = false;
    server.Route("/huge.png", big);
    world.runtime().SetWebService(std::make_unique<CurlWebService>(world.runtime()));
  }
  testReqests* Load(const std::string& url) {
    auto* request = world.Create("Picture")->AddComponent<testReqests>();
    request->img = request->gameObject().AddComponent<Image>();
    request->img->sprite = scenePicture;
    request->urlimg = url;
    world.Begin();
    EXPECT_TRUE(FramesUntil(world.runtime(), [request] { return request->RunningRoutines() == 0; })) << url;
    return request;
  }

  LocalHttpServer server;
  World world;
  // The fixture keeps its own reference, so comparing pointers later shows whether the image still
  // holds this very sprite.
  SpriteRef scenePicture = std::make_shared<const Sprite>();
};
}  // namespace

TEST_F(PictureDownload, APictureBecomesASpriteOfItsSizeCentredOnItsPivot) {
  testReqests* request = Load(server.Url("/picture.png"));
  ASSERT_NE(request->tex, nullptr);
  const Sprite& sprite = *request->img->sprite;
  EXPECT_EQ(sprite.width, 256);
  EXPECT_EQ(sprite.height, 128);
  EXPECT_EQ(sprite.pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprite.pixelsPerUnit, 100);
  EXPECT_EQ(sprite.rgba, request->tex->rgba);
  EXPECT_TRUE(world.runtime().log.Contains("picture of 256x128"));
}

TEST_F(PictureDownload, AFailedDownloadLeavesTheScenePicture) {
  const std::string urls[] = {server.Url("/maintenance"), server.Url("/huge.png"),
                              "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/p.png",
                              "ftp://127.0.0.1/picture.png"};
  for (const std::string& url : urls) {
    testReqests* request = Load(url);
    EXPECT_EQ(request->img->sprite, scenePicture) << url;
    EXPECT_EQ(request->tex, nullptr) << url;
    world.runtime().LoadScene(99);
  }
}
