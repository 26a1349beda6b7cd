#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <utility>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The base of the printed certificates over a period: the report's options (a check box of the
// parameter page is stored as 0 when ticked, and a missing line reads 0), its six free texts,
// and the page frame of 202 x 288 mm centred on a narrower printable area. A page's elements
// are built from the work tables when it is first drawn, into one of four kept pages: a page
// drawn again while kept is not built again, and the employment certificate with both pages
// builds them as a pair.
class CBoSestPotvrzObdobi : public CBoSestava
{
public:
    static constexpr int kSirkaRamu = 2020;
    static constexpr int kVyskaRamu = 2880;

    CBoSestPotvrzObdobi(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    void DrawPage(CAoTiskInfo& info) override;
    // The left shift of the frame on a printable area of the width (0 when it fits).
    static int GetPosunRamu(int sirkaPlochy, bool nasirku);

    // Flags 1 and 2: page 1 and page 2 printed; 3 to 7 from lines 3, 4, 5, 8 and 10.
    bool GetPriznak(int cislo) const { return m_priznaky.at(static_cast<size_t>(cislo - 1)); }
    bool IsJednaStrana() const { return m_jednaStrana; }
    const QString& GetVolnyText(int i) const { return m_texty.at(static_cast<size_t>(i)); }
    // The employer's name and telephone from the free texts (full name; else surname and first
    // name; else the report's contact), the telephone with the extension; `spojit` joins them;
    // `funkce` adds the function of the sixth text.
    QString FormatZamestnavatel(bool spojit, bool funkce = false) const;
    // The telephone of the same contact, with the extension.
    QString FormatZamestnavatelTelefon() const;

    static constexpr int kPametStran = 4;
    // Whether pages are built in pairs (1-2, 3-4, ...): the employment certificate with both
    // of its pages printed.
    bool IsPoDvou() const { return Druh() == 76 && !m_jednaStrana; }
    // The kept page that carries page number n (from 1 within the report); null when none.
    const CAoSestStrana* FindCachedStrana(int n) const;
    // The kept pages to build page n (and n + 1 in pairs) into: the page carrying the number,
    // else a free one, else the one farthest from n (the higher on a tie). They take the
    // numbers and the keys of the report's page entries; their elements are the caller's to
    // rebuild. The second is null for single pages.
    std::pair<CAoSestStrana*, CAoSestStrana*> GetCachedStrany(int n);

protected:
    // Fills the page's elements from the work tables.
    virtual void BuildStrana(CAoSestStrana& strana) = 0;
    void ParseParams();

    CDBSestavy* m_sestavy = nullptr;

private:
    void kontaktZamestnavatele(QString& jmeno, QString& telefon, bool funkce) const;

    // Builds the kept page(s) of page n unless kept; a failed build frees its page.
    void pripravitStranu(int n);
    int vybratObet(int n, int vynechat) const;

    std::array<CAoSestStrana, kPametStran> m_pamet;
    std::array<int, kPametStran> m_cislaPameti{};
    std::array<bool, 7> m_priznaky{};
    bool m_jednaStrana = false;
    std::array<QString, 6> m_texty;
};
