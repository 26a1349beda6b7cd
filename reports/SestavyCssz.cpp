/*
 * Sets up the social security reports and draws the parts their forms have in common. Registration
 * hands the factory a creator for each report class, to be run when a report is wanted. The rest
 * serves those reports while they build pages: one page per employment, the print area, captioned
 * boxes, the typewriter alignment probe and the closing note with the web address. Vertical
 * coordinates fall down the page, so a box's top is greater than its bottom and a negative offset
 * moves text down.
 */
#include "reports/SestavyCssz.h"

#include "common/CAoSestParam.h"
#include "platform/SettingsStore.h"
#include "reports/CAoSestStrana.h"
#include "reports/CAoTiskInfo.h"
#include "reports/CBoSestDefinice.h"
#include "reports/CBoSestOznamSocp.h"
#include "reports/CBoSestPrehlSocp.h"
#include "reports/CBoSestPrilSlSocp.h"
#include "reports/CBoSestRegistrCSSZ.h"
#include "reports/CBoSestSlevaSP.h"
#include "reports/CBoSestSocPoj.h"
#include "reports/CBoSestSocPoj09.h"
#include "reports/CBoSestavyTovarna.h"

#include <memory>

namespace {

// The creator holds the bare `sestavy` pointer, so the database object must outlive each use of
// the factory's creators.
template <class Sestava>
void registrovat(CBoSestavyTovarna& tovarna, const char* trida, CDBSestavy* sestavy)
{
    tovarna.Registrovat(QString::fromLatin1(trida), [sestavy](int kod, const CAoSestParam& param) {
        return std::make_unique<Sestava>(kod, sestavy, param);
    });
}

// The captions of the boxes and the closing line: 6 pt bold and 6 pt italic (underlined).
constexpr int kFontPopis = 262;
constexpr int kFontKurziva = 4102;
// The size is added to style bits: 4102 is 4096 + 6 for italic, and this value adds 8192 for the
// underline.
constexpr int kFontOdkaz = 12294;
// The typewriter probe in 10 pt bold, in the narrow face: in the ordinary bold one the
// fourteen letters run out of the probe's boxes.
constexpr int kFontPsaciStroj = 0x4000 | 266;

} // namespace

void RegisterSestavyCssz(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy)
{
    registrovat<CBoSestPrehlSocp>(tovarna, "CBoSestPrehlSocp", sestavy);
    registrovat<CBoSestOznamSocp>(tovarna, "CBoSestOznamSocp", sestavy);
    registrovat<CBoSestPrilSlSocp>(tovarna, "CBoSestPrilSlSocp", sestavy);
    registrovat<CBoSestSocPoj09>(tovarna, "CBoSestSocPoj09", sestavy);
    registrovat<CBoSestSocPoj>(tovarna, "CBoSestSocPoj", sestavy);
    registrovat<CBoSestSlevaSP>(tovarna, "CBoSestSlevaSP", sestavy);
    registrovat<CBoSestMSlevaSP>(tovarna, "CBoSestMSlevaSP", sestavy);
    registrovat<CBoSestRegistrCSSZ>(tovarna, "CBoSestRegistrCSSZ", sestavy);
}

void PridatStranyPomeru(CBoSestDefinice& definice,
                        const std::vector<std::pair<qint32, quint16>>& klice, qint32 pracovnik,
                        int varianta)
{
    // An employee number of 0 takes all keys. An employee with several employments gets a page for
    // each, in the order of `klice`.
    for (const auto& [prac, pomer] : klice) {
        if (pracovnik != 0 && prac != pracovnik)
            continue;
        // The page number continues from the pages already in the definition, so skipped keys
        // leave no gaps.
        definice.AddStrana(1, static_cast<int>(definice.PocetStran()) + 1, {prac, 0, 0},
                           {static_cast<qint32>(pomer), 0, 0}, varianta);
    }
}

void NastavitPlochuCssz(CAoTiskInfo& info, const CAoSestParam& param)
{
    const int posunX = param.GetPosunX();
    const int posunY = param.GetPosunY();
    // Only the user's offsets move the area; its size stays 1950 by 2705. With both offsets 0 it
    // runs from -45 at the top to -2750 at the bottom.
    info.m_left = posunX;
    info.m_right = posunX + 1950;
    info.m_top = posunY - 45;
    info.m_bottom = posunY - 2750;
}

void DrawBoxCssz(CAoSestStrana& strana, const SestRect& box, const QString& popis, bool naStred,
                 int dx, int odsazeni, int styl, int fontPopisu)
{
    // The captions run past narrow boxes whole, as the authority's form prints them.
    if (!popis.isEmpty()) {
        strana.SetFont(fontPopisu);
        // The middle is taken from the box and then shifted: edges 100 and 300 with `dx` -3 centre
        // the caption at 197.
        if (naStred)
            strana.TextCenter(box.left + (box.right - box.left) / 2 + dx, box.top + odsazeni,
                              popis);
        else
            strana.TextLeft(box.left + dx, box.top + odsazeni, popis);
    }
    // The height is top less bottom, which is positive because coordinates fall downwards.
    strana.Box(box.left, box.top, box.right - box.left, box.top - box.bottom, styl);
}

// The upper box needs one call. The lower one takes two, first the caption with an empty text and
// then the test letters, so that `dolniNaSirku` applies to the letters alone.
void DrawNastaveniPsacihoStroje(CAoSestStrana& strana, const SestRect& horni, const SestRect& dolni,
                                int odsazeni, bool dolniNaSirku)
{
    const QString test(14, QLatin1Char('H'));
    DrawSestCell(strana, horni, -3, 0, -15, test, kFontPsaciStroj, {}, 2, 0, 0, false);
    DrawSestCellPopis(
        strana, dolni,
        SestCaption{-3, 0, odsazeni, QStringLiteral("Nastavení psacího stroje"), kFontPopis}, -3, 0,
        -15, QString(), 0, {}, 2, 0, 0);
    // The lower box's test text after its caption, fitted to the box when asked.
    DrawSestCell(strana, dolni, -3, 0, -15, test, kFontPsaciStroj, {}, 0, 0, 0, dolniNaSirku);
}

void DrawPoznamkaCssz(CAoSestStrana& strana, int y, int x)
{
    strana.SetFont(kFontKurziva);
    // The address stands between its own line feeds and a # mark, apart from the surrounding
    // sentence; keep these marks when the wording changes, as the link font is passed along for
    // it.
    strana.TextPieces(x, y,
                      QStringLiteral("K vyplněni tohoto formuláře na PC a následnému vytištění na "
                                     "Vaší tiskárně můžete využít elektronický formulář na "
                                     "internetové adrese \"\n#") +
                          GetWebAdresaCssz() + QStringLiteral("\n\" ."),
                      kFontOdkaz, 0);
}

// Read from the machine-wide settings at each call, with a built-in address as the default;
// nothing is cached here.
QString GetWebAdresaCssz()
{
    const platform::SettingsStore stroj(platform::SettingsScope::Machine);
    return stroj.readText(QStringLiteral("Software\\Zukomar\\Zulpas pro Windows\\Sestavy"),
                          QStringLiteral("WebCSSZ"), QStringLiteral("www.cssz.cz"));
}
