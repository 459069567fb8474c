/*
 * Presses function keys with different modifiers and checks which fakes were called. Codes 112 to
 * 123 are F1 to F12. Some shortcuts also depend on the disk: a marker file for the display toggles
 * and an existing folder for the image list.
 */
#include "tests/playcore/InGameTest.h"

namespace {

using Keys = CInGameTest;

TEST_F(Keys, TheDisplayTogglesNeedCtrlShiftAndTheMarker)
{
    // All modifiers are held here but the marker file does not exist yet. The next two presses
    // have the file but lack one modifier each, so none of the three may act.
    Press(112, {KEY_CTRL, KEY_SHIFT});
    platform::WriteWholeFile("#op80917", "");
    Press(112, {KEY_SHIFT});
    Press(112, {KEY_CTRL});
    EXPECT_TRUE(host.chat.calls.empty() && host.effects.calls.empty());

    for (const int32_t nKey : {112, 113, 114, 115})
        Press(nKey, {KEY_CTRL, KEY_SHIFT});
    EXPECT_EQ(host.effects.calls.Take(), Texts{"ToggleEffects"});
    EXPECT_EQ(host.avatars.calls.Take(), (Texts{"ToggleAvatars", "ToggleEquipment"}));
    EXPECT_EQ(host.chat.calls.Take(),
              (Texts{"system: 切换特效显示！", "system: 切换Avatar显示！", "system: 切换装备显示！"}));
}

TEST_F(Keys, CtrlShiftF10HidesAndShowsTheInterface)
{
    Press(121, {KEY_SHIFT});
    Press(121, {KEY_CTRL, KEY_SHIFT});
    EXPECT_FALSE(ui.bVisible || host.namePlates.bVisible);
    Press(121, {KEY_CTRL, KEY_SHIFT});
    EXPECT_TRUE(ui.bVisible && host.namePlates.bVisible);
    EXPECT_EQ(host.hintCenter.calls.Take(), (Texts{"EnableTips 0", "EnableTips 1"}));
}

TEST_F(Keys, ShiftF9ListsTheImagesOnceASecond)
{
    clock.SetLocalTime({2024, 3, 4, 5, 6, 7});
    ui.imageDump.vecImages = {{{5}, 0xAB, 2, "a%s.png", true, false, true}};
    ui.imageDump.vecTextures = {{6, 0xCD, 3, "b.dds", 0x1000, {5}, true, true, false}};
    // DumpLog does not exist yet, so this press produces no list.
    Press(120, {KEY_SHIFT});
    platform::MakeDirectory("DumpLog");
    Press(120);
    Press(123);
    Press(120, {KEY_SHIFT});
    // The clock has not moved, so this press falls in the same second as the one before and would
    // use the same folder name. A single DumpImages is expected for both.
    Press(120, {KEY_SHIFT});
    EXPECT_EQ(host.imageLib.calls.Take(), (Texts{"ReloadImages", "DumpImages"}));
    EXPECT_EQ(FileText("DumpLog\\2024-03-04_05-06-07\\ImageInfo.log"),
              "Display HIMG LIST---------------------------------------------------\n"
              "0  hImg=5  bIsFreeHandle=false  bHasValidRes=true  bIsDelayLoaded=true  ResType=2  ResID=000000ab  "
              "ResPath=a%s.png\n"
              "Display HTEX LIST---------------------------------------------------\n"
              "0  hTex=6  bIsFreeHandle=true  bHasValidRes=false  bIsUsed=true  hImg=5  pVideoMemTex=00001000  "
              "ResType=3  ResID=000000cd  ResPath=b.dds\n");
}

} // namespace
