// The web service: which addresses open, the offline service, and the real downloads against a
// server of our own on 127.0.0.1.
#include "platform/web.h"

#include <gtest/gtest.h>

#include "platform/web_curl.h"
#include "tests/support/http_server.h"
#include "tests/support/png_writer.h"
#include "tests/support/world.h"

// Checks the address filter on its own, without a World. The scheme is matched in any letter case
// and must be followed by two slashes and a host; a space, a line break or the control character
// 0x7f anywhere makes the address invalid. The stream after EXPECT_EQ names the address that
// failed, since the loop goes on through the table.
TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"http://example.org", true},
      {"https://vk.com/budni_game", true},
      {"HTTPS://EXAMPLE.ORG/Path?q=1#top", true},
      {"https://127.0.0.1:8080/picture.png", true},
      {"ftp://example.org/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"mailto:someone@example.org", false},
      {"http://", false},
      {"https:///no-host", false},
      {"http:/example.org", false},
      {"example.org", false},
      {"", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nX-Injected: 1", false},
      {"https://example.org/\x7f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.url), c.ok) << c.url;
  // 20 characters and 3000 more, each one allowed: the length alone is the reason for the refusal.
  EXPECT_FALSE(IsWebAddress("https://example.org/" + std::string(3000, 'a')));
}

TEST(WebService, OpensOnlyWebAddressesAndHandsThemToTheFrontEnd) {
  World world;
  WebService& web = world.runtime().web();
  std::vector<std::string> handed;
  // The hook takes the front end's place, so the test sees exactly which addresses would be passed
  // on.
  web.onOpenUrl = [&](const std::string& url) { handed.push_back(url); };

  EXPECT_TRUE(web.OpenUrl("https://t.me/budni_game"));
  EXPECT_FALSE(web.OpenUrl("file:///home/player/.ssh/id_rsa"));
  EXPECT_FALSE(web.OpenUrl("javascript:alert(1)"));
  EXPECT_TRUE(web.OpenUrl("http://example.org/"));

  const std::vector<std::string> expected{"https://t.me/budni_game", "http://example.org/"};
  EXPECT_EQ(handed, expected);
  // The service's own record also leaves out refused addresses; those show up in the log instead.
  EXPECT_EQ(web.openedUrls(), expected);
  EXPECT_TRUE(world.runtime().log.Contains("refused to open \"file:///home/player/.ssh/id_rsa\""));
}

TEST(WebService, OfflineDownloadFailsOnTheMainThreadBetweenFrames) {
  World world;
  auto request = world.runtime().web().DownloadImage("https://example.org/picture.png");
  EXPECT_FALSE(request->isDone);  // results arrive with the frame, never inside the call
  world.Frame();
  EXPECT_TRUE(request->isDone);
  EXPECT_FALSE(request->succeeded());
  EXPECT_TRUE(world.runtime().log.Contains("download of https://example.org/picture.png failed"));
}

TEST(WebService, RefusesToDownloadOtherAddresses) {
  World world;
  // Uses the downloading service, so the refusal tested is the real one's and not the offline
  // answer of the test above.
  world.runtime().SetWebService(std::make_unique<CurlWebService>(world.runtime()));
  auto request = world.runtime().web().DownloadImage("file:///etc/passwd");
  // A refusal is read after a frame like any other result; one frame is enough because no transfer
  // has to finish.
  world.Frame();
  EXPECT_TRUE(request->isDone);
  EXPECT_FALSE(request->succeeded());
  EXPECT_EQ(request->error, "only http and https addresses are downloaded");
}

// Gives each test a local server, a world whose web service really downloads, and limits small
// enough to hit quickly. A test sets up its routes and changes the limits first, then calls Fetch,
// which passes the limits along with the request. The defaults let the 256 × 128 test picture
// through, so a test that expects a failure has to cause it itself.
class CurlDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test waits on a server that
    // did not start.
    ASSERT_TRUE(server.listening());
    world.runtime().SetWebService(std::make_unique<CurlWebService>(world.runtime()));
    limits.connectSeconds = 2;
    limits.totalSeconds = 3;
    limits.maxBytes = 256 * 1024;  // the test picture is stored uncompressed: 128 KiB
    limits.maxSide = 512;
    picture = EncodePng(256, 128, TestPattern(256, 128));
  }
  // The download finishes on frames, so this runs the runtime until isDone is set or FramesUntil
  // gives up. Giving up is reported with the address, and the request is still returned for the
  // caller to inspect.
  std::shared_ptr<ImageDownload> Fetch(const std::string& url) {
    auto request = world.runtime().web().DownloadImage(url, limits);
    EXPECT_TRUE(FramesUntil(world.runtime(), [&] { return request->isDone; })) << url;
    return request;
  }
  static HttpReply Reply(std::string body, std::string type = "image/png") {
    HttpReply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(type);
    return reply;
  }

  // Declared before the world and so destroyed after it: the service and its transfers are gone
  // before the server stops.
  LocalHttpServer server;
  World world;
  DownloadLimits limits;
  std::string picture;
};

TEST_F(CurlDownload, DecodesAPngPictureWithItsPixels) {
  server.Route("/picture.png", Reply(picture));
  auto request = Fetch(server.Url("/picture.png"));
  ASSERT_TRUE(request->succeeded()) << request->error;
  EXPECT_EQ(request->texture->width, 256);
  EXPECT_EQ(request->texture->height, 128);
  // PNG is lossless, so the whole pixel buffer can be compared exactly.
  EXPECT_EQ(request->texture->rgba, TestPattern(256, 128));
}

TEST_F(CurlDownload, TrustsTheDecodeNotTheContentType) {
  server.Route("/says-text", Reply(picture, "text/plain"));
  server.Route("/says-png", Reply("<html>not a picture</html>", "image/png"));
  EXPECT_TRUE(Fetch(server.Url("/says-text"))->succeeded());
  auto fake = Fetch(server.Url("/says-png"));
  EXPECT_FALSE(fake->succeeded());
  // Looking for this fragment shows that the decode failed, not the transfer.
  EXPECT_NE(fake->error.find("not a PNG"), std::string::npos) << fake->error;
}

TEST_F(CurlDownload, AbandonsBodiesBeyondTheSizeLimit) {
  // The body starts with a good picture and goes past the limit by the picture's own size, so size
  // is the only thing wrong with it.
  std::string big = picture + std::string(limits.maxBytes, 'x');
  HttpReply announced = Reply(big);
  HttpReply streamed = Reply(big);
  streamed.sendLength = false;  // the limit must hold while the body arrives
  server.Route("/announced", announced);
  server.Route("/streamed", streamed);
  for (const char* path : {"/announced", "/streamed"}) {
    auto request = Fetch(server.Url(path));
    EXPECT_FALSE(request->succeeded()) << path;
    EXPECT_NE(request->error.find("larger than"), std::string::npos) << path << ": " << request->error;
  }
}

TEST_F(CurlDownload, FailsOnErrorsRefusalsStallsAndForeignRedirects) {
  HttpReply missing = Reply("gone", "text/plain");
  missing.status = 404;
  HttpReply stalled;
  stalled.stall = true;
  HttpReply toFtp = Reply("", "text/plain");
  toFtp.status = 302;
  // Same host, different scheme: the scheme of the redirect is what must stop it.
  toFtp.location = "ftp://127.0.0.1/picture.png";
  server.Route("/missing", missing);
  server.Route("/stalled", stalled);
  server.Route("/to-ftp", toFtp);
  // Keeps the stalled reply from holding the test for the usual three seconds. It must be set
  // before Fetch, which hands the limits over.
  limits.totalSeconds = 0.5;
  for (const std::string& url :
       {server.Url("/missing"), server.Url("/stalled"), server.Url("/to-ftp"),
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/x.png"}) {
    auto request = Fetch(url);
    EXPECT_FALSE(request->succeeded()) << url;
    // Whatever the cause, a failed request must carry a message.
    EXPECT_FALSE(request->error.empty()) << url;
  }
}

TEST_F(CurlDownload, FollowsWebRedirects) {
  HttpReply moved = Reply("", "text/plain");
  moved.status = 302;
  moved.location = server.Url("/picture.png");
  server.Route("/moved", moved);
  server.Route("/picture.png", Reply(picture));
  EXPECT_TRUE(Fetch(server.Url("/moved"))->succeeded());
}

TEST_F(CurlDownload, RefusesPicturesLargerThanTheSideLimit) {
  // The width of 256 is over 200 and the height of 128 is not: one side too long is enough.
  limits.maxSide = 200;
  server.Route("/picture.png", Reply(picture));
  auto request = Fetch(server.Url("/picture.png"));
  EXPECT_FALSE(request->succeeded());
  EXPECT_NE(request->error.find("outside the limit"), std::string::npos) << request->error;
}

TEST(CurlWebServiceLifetime, EndingTheRunAbandonsARunningDownload) {
  LocalHttpServer server;
  ASSERT_TRUE(server.listening());
  HttpReply stalled;
  stalled.stall = true;
  server.Route("/stalled", stalled);
  // Declared outside the block, so the request can still be looked at after the world is
  // destroyed.
  std::shared_ptr<ImageDownload> request;
  {
    World world;
    world.runtime().SetWebService(std::make_unique<CurlWebService>(world.runtime()));
    DownloadLimits patient;
    patient.totalSeconds = 600;  // only the end of the run can stop it
    // The reply stalls and the limit is ten minutes, so a shutdown that waited for the transfer
    // would hold the test at the end of this block.
    request = world.runtime().web().DownloadImage(server.Url("/stalled"), patient);
    world.Frame();
  }
  EXPECT_FALSE(request->isDone);  // nothing is delivered into a runtime that is gone
}
