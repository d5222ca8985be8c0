/*
 * Reduces what a scene shows to one 64-bit number plus a flag for pictures that change with time.
 * World and Ui choose the objects, Object feeds in their transforms and the component fields
 * listed for each type, and Bytes mixes them into the running hash. The hash depends on order, so
 * signatures are comparable only when built by the same sequence of calls. Once Moving is called
 * the flag stays set, and Signature::Same is then false whatever the number.
 */
#include "app/frame_signature.h"

#include <cstring>
#include <typeinfo>

#include "app/animator_look.h"
#include "platform/animator.h"
#include "platform/render.h"

void SignatureBuilder::Bytes(const void* data, size_t size) {
  // FNV-1a over eight bytes at a time: the picture's inputs are a few kilobytes a frame.
  const auto* p = static_cast<const unsigned char*>(data);
  for (; size >= 8; p += 8, size -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    hash_ = (hash_ ^ word) * 1099511628211ull;
    // Multiplication carries a change only towards the high bits; the shift brings it back down so
    // that later steps spread it again.
    hash_ ^= hash_ >> 29;
  }
  for (; size > 0; ++p, --size) hash_ = (hash_ ^ *p) * 1099511628211ull;
}

void SignatureBuilder::Add(const std::string& text) {
  // The length goes first so that "ab" then "c" differs from "a" then "bc".
  Add(text.size());
  Bytes(text.data(), text.size());
}

// Does not check whether the object is active; that is left to the callers. Types match exactly,
// so a class derived from one listed here adds only its type and enabled flag. A new drawn
// component needs its own branch, or changes to its fields would not cause a redraw.
void SignatureBuilder::Object(const GameObject& object) {
  Add(&object);
  const Transform& t = object.transform;
  Add(t.parent());
  Add(t.localPosition);
  Add(t.localEulerAngles);
  Add(t.localScale);
  for (const auto& component : object.components()) {
    const Behaviour& c = *component;
    // One program holds every component type, so a type is one type_info: compared by address, without
    // the name comparisons of type_info's own equality.
    const std::type_info* type = &typeid(c);
    Add(type);
    Add(c.enabled);
    if (type == &typeid(RectTransform)) {
      const auto& r = static_cast<const RectTransform&>(c);
      Add(r.anchorMin), Add(r.anchorMax), Add(r.pivot), Add(r.anchoredPosition), Add(r.sizeDelta);
    } else if (type == &typeid(Canvas)) {
      Add(static_cast<const Canvas&>(c).sortingOrder);
    } else if (type == &typeid(Image)) {
      const auto& i = static_cast<const Image&>(c);
      Add(i.color), Add(i.sprite.get()), Add(i.fillAmount), Add(i.coverAlpha);
      // An address can repeat when a freed sprite's memory is used again; the name helps tell the
      // two apart.
      if (i.sprite) Add(i.sprite->name);
    } else if (type == &typeid(Text)) {
      const auto& x = static_cast<const Text&>(c);
      Add(x.color), Add(x.text), Add(x.fontSize), Add(x.bold), Add(x.wrap), Add(x.alignment);
    } else if (type == &typeid(Button) || type == &typeid(Toggle) || type == &typeid(Slider) ||
               type == &typeid(Dropdown)) {
      const auto* s = static_cast<const Selectable*>(&c);
      Add(s->interactable), Add(s->pressed);
      if (auto* toggle = dynamic_cast<const Toggle*>(s)) Add(toggle->isOn);
      if (auto* slider = dynamic_cast<const Slider*>(s))
        Add(slider->minValue), Add(slider->maxValue), Add(slider->value());
      if (auto* drop = dynamic_cast<const Dropdown*>(s)) {
        Add(drop->value()), Add(drop->expanded);
        for (const auto& option : drop->options) Add(option);
      }
    } else if (type == &typeid(ScrollRect)) {
      const auto& scroll = static_cast<const ScrollRect&>(c);
      Add(scroll.content), Add(scroll.viewport), Add(scroll.vertical);
    } else if (type == &typeid(Animator)) {
      const auto& a = static_cast<const Animator&>(c);
      Add(a.currentState());
      StateLook look = LookOf(a);
      // An enabled animator that loops counts as moving. One that plays once counts at progress
      // 0.4 but not at 1, and not at all while at rest.
      if (c.enabled && (look.looping || (!look.atRest && look.progress < 1))) Moving();
      Add(look.progress);
    } else if (type == &typeid(VideoPlayer)) {
      const auto& v = static_cast<const VideoPlayer&>(c);
      Add(v.clip), Add(v.isPlaying);
      // The playback position is not hashed, so a playing clip has to mark the picture as moving
      // or its frames would look unchanged.
      if (c.enabled && v.isPlaying && !v.clip.empty()) Moving();
    } else if (type == &typeid(MeshRenderer)) {
      const auto& m = static_cast<const MeshRenderer&>(c);
      Add(m.shape), Add(m.label);
      for (const Material& material : m.materials) Add(material.color);
    } else if (type == &typeid(SpriteRenderer)) {
      const auto& s = static_cast<const SpriteRenderer&>(c);
      Add(s.sprite.get()), Add(s.color);
      if (s.sprite) Add(s.sprite->name);
    } else if (type == &typeid(ParticleSystem)) {
      const auto& p = static_cast<const ParticleSystem&>(c);
      Add(p.isPlaying), Add(p.maxParticles), Add(p.color);
      if (c.enabled && p.isPlaying && p.maxParticles > 0) Moving();
    } else if (type == &typeid(PictureRenderer)) {
      // The picture of the moment: a sky by the clock, a blinking tree, the rotors' blur.
      const auto& p = static_cast<const PictureRenderer&>(c);
      // No Moving call is needed: the current picture is part of the hash, so passing time alters
      // the signature only when that picture changes.
      Add(p.Current()), Add(p.color), Add(p.mirrored), Add(p.label), Add(p.labelColor);
    } else if (type == &typeid(Backdrop)) {
      Add(static_cast<const Backdrop&>(c).picture);
    } else if (type == &typeid(NameTag)) {
      Add(static_cast<const NameTag&>(c).text);
    } else if (type == &typeid(Light)) {
      const auto& l = static_cast<const Light&>(c);
      Add(l.intensity), Add(l.color);
    } else if (type == &typeid(Camera)) {
      const auto& cam = static_cast<const Camera&>(c);
      Add(cam.fieldOfView), Add(cam.orthographic), Add(cam.orthographicSize);
      Add(object.tag);
    }
  }
}

void SignatureBuilder::World(const Scene& scene) {
  for (const auto& object : scene.Objects()) {
    bool onCanvas = false;
    for (const auto& c : object->components()) {
      const std::type_info* type = &typeid(*c);
      onCanvas = onCanvas || type == &typeid(RectTransform);
      // Lights anywhere, shown or not, set how bright the room is.
      if (type == &typeid(Light))
        Add(object->activeInHierarchy()), Add(static_cast<const Light&>(*c).intensity);
    }
    // Decided only after the whole component list is read, since a RectTransform may stand
    // anywhere in it. Canvas objects are left to Ui.
    if (object->activeInHierarchy() && !onCanvas) Object(*object);
  }
}

void SignatureBuilder::Ui(std::span<GameObject* const> objects) {
  Add(objects.size());
  // Draw order is part of the hash, so swapping two overlapping objects changes the signature.
  for (const GameObject* object : objects) Object(*object);
}
