#pragma once
// How the front end reads an animator's state, since states carry no drawings of their own:
// - in its resting state (the default one) the object shows as the scene lays it out;
// - on a UI overlay (an Image that is mostly transparent at rest, such as the travel and sleep screens)
//   a timed state fades the overlay in over its length and a still state holds it opaque;
// - on any other UI element a timed state slides it in from below, a looping one makes it pulse;
//   a leaving state (`Animator::IsLeaving`: "CanvasOff", the phone's "Hide") slides it out below and
//   fades it instead, and once run it keeps the element out of sight (and out of reach of taps);
// - on a world object a timed or still state opens its lid (the box, the window), a looping one bobs it.
#include "platform/animator.h"

struct StateLook {
  bool atRest = true;
  bool looping = false;
  float progress = 1;    // 0 to 1 through a timed state; 1 in a still one
  float cycle = 0;       // 0 to 1 around a looping state
  bool leaving = false;  // the state takes the object out of view
};

StateLook LookOf(const Animator& animator);
// The active, enabled animator on the object, or null.
const Animator* AnimatorOn(const GameObject& object);
float EaseOut(float t);
float EaseIn(float t);
float EaseInOut(float t);
