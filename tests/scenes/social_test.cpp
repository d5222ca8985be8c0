/*
 * Attaches a social component to a fresh world, presses its button methods and records which
 * addresses reach the web service's onOpenUrl callback.
 */
#include "game/scenes/social.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

TEST(social, EachButtonOpensItsConfiguredAddress) {
  World world;
  auto* links = world.Create("social")->AddComponent<social>();
  links->instUrl = "https://instagram.example/maker";
  links->vkUrl = "https://vk.example/maker";
  links->youtubeUrl = "https://youtube.example/maker";
  links->telegramUrl = "https://telegram.example/maker";
  links->siteUrl = "http://maker.example/";
  links->vkMarketUrl = "https://vk.example/market";
  world.Begin();
  std::vector<std::string> handed;
  world.runtime().web().onOpenUrl = [&](const std::string& url) { handed.push_back(url); };
  links->inst();
  links->vk();
  links->youtube();
  links->telegram();
  links->site();
  links->getVKmarket();
  // Comparing whole vectors checks order and count as well, so a method that opened another
  // button's address, or opened its own twice, would fail here.
  EXPECT_EQ(handed, (std::vector<std::string>{links->instUrl, links->vkUrl, links->youtubeUrl,
                                              links->telegramUrl, links->siteUrl, links->vkMarketUrl}));
}

TEST(social, AnAddressOtherThanHttpIsNotOpened) {
  World world;
  auto* links = world.Create("social")->AddComponent<social>();
  links->siteUrl = "file:///etc/passwd";
  world.Begin();
  bool handed = false;
  world.runtime().web().onOpenUrl = [&](const std::string&) { handed = true; };
  links->site();
  links->vk();  // not configured: empty
  EXPECT_FALSE(handed);
  // The callback and the list of opened addresses are checked separately: a refused address has to
  // leave both untouched, and the file address must also leave a log line.
  EXPECT_TRUE(world.runtime().web().openedUrls().empty());
  EXPECT_TRUE(world.runtime().log.Contains("refused to open \"file:///etc/passwd\""));
}
