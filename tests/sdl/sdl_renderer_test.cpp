// Which OpenGL the window gives up for SDL's software renderer.
#include "platform/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(SdlRendererTest, OnlyOpenGlDrawnByTheProcessorCountsAsSoftware) {
  struct Case {
    const char* glRenderer;
    bool software;
  };
  for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                 Case{"Software Rasterizer", true}, Case{"Mesa X11 Software Rasterizer", true},
                 // Hardware drivers built with LLVM name it too.
                 Case{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
                 Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 Case{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false}, Case{"", false},
                 Case{nullptr, false}}) {
    EXPECT_EQ(IsSoftwareRasterizer(c.glRenderer), c.software) << (c.glRenderer ? c.glRenderer : "(none)");
  }
}

}  // namespace
}  // namespace pc
