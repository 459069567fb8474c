#include "standin/host/Host.h"
#include "tests/support/Allocations.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

TEST(Display, ImagesTakeTheirShapeFromItAndAreCountedUntilReleased)
{
    CDisplay display;
    display.shapes["wheel.gsa"] = {200, 100, 12};
    display.missingImages = {"gone.gsa"};

    ImagePtr pWheel = MakeImage(&display, "wheel.gsa");
    const ImagePtr pQuestion(CreateStaticIImageByData(&display, "abc", 3));
    EXPECT_FALSE(MakeImage(&display, "gone.gsa"));
    ASSERT_TRUE(pWheel);
    EXPECT_EQ(pWheel->GetFrameCount(), 12);
    EXPECT_EQ(display.LiveImages().size(), 2u);

    pWheel.reset();
    ASSERT_EQ(display.LiveImages().size(), 1u);
    EXPECT_EQ(display.LiveImages()[0]->bytes, Hex("'abc'"));
}

TEST(Display, HoldsOneFrameAndCostsNothingWhilePaused)
{
    CHost host;
    // The path and the text below are too long to be stored inside a std::string, so any copy made
    // while drawing would show up as an allocation.
    const ImagePtr pImage = MakeImage(&host.display, "res/uires/a/path/too/long/for/a/short/string.gsa");
    const auto draw = [&] {
        pImage->Draw(1, 2, 0);
        host.display.DrawString(0, 0, 9, 9, "a text too long for a short string", 16, 0, COLOUR_WHITE, 0);
    };

    // Drawn once while recording, since the empty list at the end would otherwise prove nothing.
    draw();
    EXPECT_EQ(host.display.DrawnTexts(), Texts{"a text too long for a short string"});
    EXPECT_EQ(host.display.DrawnImages().size(), 1u);
    host.Frame();

    // Recording stays paused until this object goes out of scope at the end of the test.
    const CRecording::stPause pause;
    EXPECT_EQ(AllocationsDuring(draw), 0u);
    EXPECT_TRUE(host.display.draws.empty());
}

TEST(Display, SvgClipsEscapesAndPlacesImagesByTheirHandle)
{
    CDisplay display;
    const ImagePtr pImage = MakeImage(&display, "res\\bar.gsa");
    pImage->SetHandlePoint(32, 16);
    pImage->SetScale(2);

    display.SetClip(10, 20, 30, 40);
    // The top byte of the colour is its opacity: 80 hexadecimal is 128, and 128 / 255 gives 0.50.
    display.DrawString(10, 20, 30, 40, "<任务>", 16, 0, 0x80FF0000, 0);
    display.ResetClip();
    pImage->Draw(100, 100, 0);

    const std::string svg = display.ToSvg();
    // The handle point is scaled with the image: 100 - 32 * 2 = 36 and 100 - 16 * 2 = 68.
    // ResetClip closes the clipped group, so the image lands in a plain one.
    EXPECT_NE(svg.find("<g clip-path='url(#clip1)'>\n"
                       "<text x='10' y='34' font-size='16' fill='#ff0000' opacity='0.50'>"
                       "&#60;\xE4\xBB\xBB\xE5\x8A\xA1&#62;</text>\n"
                       "</g>\n<g>\n<rect x='36' y='68' width='128' height='64' "),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">bar.gsa</text>"), std::string::npos);
}
