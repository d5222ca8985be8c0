#pragma once
// The room light: a switch that shows or hides a light object, and the dimmer that eases a
// light's intensity toward its target on every physics step (the delivery box dims it too).
#include "platform/render.h"

class OnOffLight : public Behaviour {
 public:
  GameObject* Li = nullptr;  // the light object to switch
  void OnOf_liht();
};

class Light_script : public Behaviour {
 public:
  static constexpr float kOnIntensity = 3;
  static constexpr float kOffIntensity = 0.1f;

  ::Light* L = nullptr;
  GameObject* light = nullptr;  // the lamp's object, kept beside the light it carries

  void Start() override;
  void FixedUpdate() override;
  void OnOffLight();
  // Sets the target intensity and the shade's opacity (0 lit, 255 dark).
  void UpDownLight(float intens, float tr);
  // The switch's position: on unless the player switched it off.
  bool isOn() const { return OnOff; }

 private:
  float inten = kOnIntensity;
  bool OnOff = true;
  float a = 0;
};
