#pragma once
// The maker's links: each button opens one of the maker's pages in the player's browser.
// The addresses are settings of the scene.
#include <string>

#include "platform/object.h"

class social : public Behaviour {
 public:
  std::string instUrl, vkUrl, youtubeUrl, telegramUrl, siteUrl, vkMarketUrl;

  void inst() { Open(instUrl); }
  void vk() { Open(vkUrl); }
  void youtube() { Open(youtubeUrl); }
  void telegram() { Open(telegramUrl); }
  void site() { Open(siteUrl); }
  void getVKmarket() { Open(vkMarketUrl); }

 private:
  void Open(const std::string& url);
};
