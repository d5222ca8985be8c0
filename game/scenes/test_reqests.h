#pragma once
// Fills an image of the interface with a picture downloaded from a web address; a failed download
// leaves the image as the scene made it.
#include <string>

#include "platform/image.h"

class testReqests : public Behaviour {
 public:
  std::string urlimg;
  Image* img = nullptr;
  TextureRef tex;  // the last picture downloaded

  void Start() override { StartRoutine(LoadImgFromServer(urlimg)); }
  Routine LoadImgFromServer(std::string url);
};
