#include "bench/support/Bench.h"
#include "playcore/hintcenter/HintCenter.h"
#include "standin/world/Tips.h"

DECLARE_MODULE_FACTORY(CreateHintCenter);

namespace {

/// The piece, padded to 50 bytes, as often as makes the length.
std::string Repeated(std::string strPiece, size_t nLength)
{
    strPiece.resize(50, '.');
    std::string strText;
    while (strText.size() < nLength)
        strText += strPiece;
    return strText;
}

/// A text ten times as long may cost at most twice as much for each byte.
void ExpectLinear(const std::string& strPiece, const std::function<void(const std::string&)>& work)
{
    const std::string strShort = Repeated(strPiece, 200);
    const std::string strLong = Repeated(strPiece, 2000);
    stCost brief = Measure("200 bytes", [&] { work(strShort); });
    stCost lengthy = Measure("2000 bytes", [&] { work(strLong); });
    brief = {"a byte of 200", brief.dNanoseconds / 200};
    lengthy = {"a byte of 2000", lengthy.dNanoseconds / 2000};
    ExpectAtMost(lengthy, 2, brief);
}

} // namespace

BENCHMARK(ParseRichText)
{
    ExpectLinear("[c=2]获得[/c]/C34[a=1]42 宝剑[/a][b]x[/b]", [](const std::string& strText) {
        CRichText rich(nullptr);
        KeepAlive(rich.ParseRichText(strText.c_str(), RICH_MODE_CHAT));
    });
}

BENCHMARK(ExpandTipParams)
{
    CHost host;
    host.items.AddType(7001, "青铜剑");
    const stTipHost modules{.pItems = &host.items};
    const CTipParams params(modules);
    ExpectLinear("[s=6]送给[s=0]，[a=1]查看[/a]",
                 [&](const std::string& strText) { KeepAlive(params.ExpandTipParams(0, strText, "7001 小雪 42")); });
}

BENCHMARK(ThreeMainTips)
{
    CHost host;
    AddTip(host, {1, 2, "[c=5]一条相当长的提示[/c]，还剩[t=500][/t]秒"});
    auto* pCenter = host.Create<IHintCenter>(CreateHintCenter, "HintCenter");
    host.Start();
    for (int i = 0; i < 3; ++i)
        pCenter->ShowTipCode(1);
    host.RunFor(1000);
    {
        const CRecording::stPause pause;
        ExpectNoAllocation(Measure("update and render", [&] {
            pCenter->Update(0);
            pCenter->Render();
        }));
    }
    host.Frame();
    Expect(host.display.DrawnTexts().size() == 3 * 4 * 5, "three tips of four segments are drawn, outlined");
}
