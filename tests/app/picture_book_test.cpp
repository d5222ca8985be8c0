#include "app/picture_book.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_resources.h"

namespace {
// A picture whose left half is red and right half blue; its root's own size is ignored for the box's.
const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="3" viewBox="0 0 100 50">
  <rect x="0" y="0" width="50" height="50" fill="#FF0000"/><rect x="50" y="0" width="50" height="50" fill="#0000FF"/>
</svg>)";

class PictureBookTest : public TempResources {
 protected:
  void SetUp() override {
    TempResources::SetUp();
    std::filesystem::create_directories(root_ / "art" / "test");
    Write("halves", kHalves);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    book_ = std::make_unique<PictureBook>(renderer_);
    Clear();
  }
  void TearDown() override {
    book_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TempResources::TearDown();
  }
  void Write(const std::string& name, const std::string& svg) {
    std::ofstream(root_ / "art" / "test" / (name + ".svg")) << svg;
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
  }
  // The red, green and blue of a pixel, 0 to 255.
  SDL_Color At(int x, int y) {
    SDL_RenderPresent(renderer_);
    uint32_t v = static_cast<uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
  }
  // Draws the picture at a size in one frame.
  void Frame(const std::string& name, float w, float h) {
    book_->Draw(name, {10, 10, w, h});
    book_->EndFrame();
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<PictureBook> book_;
};

TEST_F(PictureBookTest, DrawsThePictureStretchedOverItsBox) {
  EXPECT_FLOAT_EQ(book_->Aspect("test/halves"), 2);
  ASSERT_TRUE(book_->Draw("test/halves", {20, 20, 200, 160}));
  SDL_Color left = At(60, 100), right = At(180, 100), outside = At(240, 100), above = At(60, 10);
  EXPECT_GT(left.r, 240);
  EXPECT_LT(left.b, 15);
  EXPECT_GT(right.b, 240);
  EXPECT_LT(right.r, 15);
  EXPECT_EQ(outside.r + outside.g + outside.b, 3 * 255);
  EXPECT_EQ(above.r + above.g + above.b, 3 * 255);
}

TEST_F(PictureBookTest, OpaquePictureStillFadesWhenDrawnHalfSeen) {
  // Covered whole, as a backdrop is: it is copied without blending, yet a faded copy lets the white through.
  Write(
      "red",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect x="-1" y="-1" width="12" height="12" fill="#FF0000"/></svg>)");
  ASSERT_TRUE(book_->Draw("test/red", {20, 20, 100, 100}));
  EXPECT_LT(At(60, 60).g, 10);
  Clear();
  ASSERT_TRUE(book_->Draw("test/red", {20, 20, 100, 100}, {1, 1, 1, 0.5f}));
  SDL_Color half = At(60, 60);
  EXPECT_GT(half.r, 240);
  EXPECT_GT(half.g, 110);
  EXPECT_LT(half.g, 145);
  Clear();
  ASSERT_TRUE(book_->Draw("test/red", {20, 20, 100, 100}));
  EXPECT_LT(At(60, 60).g, 10);
}

TEST_F(PictureBookTest, MirroredPictureIsFlippedLeftToRight) {
  ASSERT_TRUE(book_->Draw("test/halves", {20, 20, 200, 100}, {1, 1, 1, 1}, true));
  EXPECT_GT(At(60, 60).b, 240);
  EXPECT_GT(At(180, 60).r, 240);
}

TEST_F(PictureBookTest, RasterisesEachSizeOnceAndBorrowsANearSizeWhileTheSizeKeepsChanging) {
  Frame("test/halves", 100, 50);
  Frame("test/halves", 100, 50);
  EXPECT_EQ(book_->rasterisations(), 1);
  // Growing a little every frame, as a thing coming nearer does: the first texture stands in.
  for (int i = 1; i <= 6; ++i)
    Frame("test/halves", 100.0f + static_cast<float>(i), 50.0f + static_cast<float>(i) / 2);
  EXPECT_EQ(book_->rasterisations(), 1);
  // Once it holds a size for a second frame, that size is rasterised, and kept.
  Frame("test/halves", 108, 54);
  Frame("test/halves", 108, 54);
  Frame("test/halves", 108, 54);
  EXPECT_EQ(book_->rasterisations(), 2);
  // A size far from every one made is made at once.
  Frame("test/halves", 300, 150);
  EXPECT_EQ(book_->rasterisations(), 3);
  // Both sizes stay while they are drawn.
  Frame("test/halves", 100, 50);
  Frame("test/halves", 300, 150);
  EXPECT_EQ(book_->rasterisations(), 3);
}

TEST_F(PictureBookTest, PicturesThatCannotBeHadAreRefusedAndLoggedOnce) {
  Write(
      "no_view_box",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
  Write("not_svg", "just words");
  struct Case {
    const char* name;
    const char* logged;
  };
  for (const Case& c : {Case{"test/missing", "no such file"}, Case{"test/no_view_box", "no viewBox"},
                        Case{"test/not_svg", "no <svg> root"}, Case{"../outside", "no such file"}}) {
    log_.Clear();
    EXPECT_FALSE(book_->Draw(c.name, {0, 0, 50, 50})) << c.name;
    EXPECT_FALSE(book_->Draw(c.name, {0, 0, 60, 60})) << c.name;
    EXPECT_EQ(book_->Aspect(c.name), 0) << c.name;
    int lines = 0;
    for (const std::string& line : log_.Lines()) lines += line.find(c.logged) != std::string::npos;
    EXPECT_EQ(lines, 1) << c.name;
  }
  EXPECT_EQ(At(20, 20).r + At(20, 20).g + At(20, 20).b, 3 * 255);  // nothing was drawn
}
}  // namespace
