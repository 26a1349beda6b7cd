#pragma once

#include "common/CAoSestParam.h"
#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"

#include <QString>

class CDBSestavy;
struct CAoRegistrCSSZ;
struct CAoTiskInfo;

// The employer's registration documents of insured employees for the register of the social
// security administration (the forms of the years before 2009): one page per employee and
// relation of the register work table. A row of the collective collection (action 4) prints the
// list sheet of the organisations or the small organisations, any other row the registration
// form for sickness insurance. Kind 43 prints the whole page on plain paper, kind 44 only the
// values, at the same positions, for the pre-printed forms.
class CBoSestRegistrCSSZ : public CBoSestava
{
public:
    static constexpr int kDruhFormular = 43;
    static constexpr int kDruhHodnoty = 44;
    static constexpr quint8 kAkceSeznam = 4;

    CBoSestRegistrCSSZ(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // Rebuilds the elements of a page from its register row.
    void DrawStrana(CAoSestStrana& strana);

    // Every value text passes through these, the crosses do not.
    int PosX(int x) const { return x; }
    int PosY(int y) const { return y; }

    // The fixed content, appended to a template page.
    void DrawSeznamOrg(CAoSestStrana& s) const;
    void DrawSeznamMalaOrg(CAoSestStrana& s) const;
    void DrawPrihlaskaHlavicka(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil1(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil2(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil3(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil4(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil5(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil6(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil7(CAoSestStrana& s) const;
    void DrawPrihlaskaOddil8(CAoSestStrana& s) const;

    // The values of one registration, appended to a value page.
    void DrawHodnotySeznamOrg(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotySeznamMalaOrg(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyHlavicka(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil1(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil2(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil3(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil4(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil5(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil6(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil7(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;
    void DrawHodnotyOddil8(CAoSestStrana& s, const CAoRegistrCSSZ& o) const;

    // The weekly working time as the form's box shows it ("5/40.00"), empty when not shown.
    static QString FormatUvazek(quint16 druhCinnosti, qint32 hodinTydne, qint32 dniTydne);

private:
    void seznam(CAoSestStrana& s, bool velka) const;
    void box(CAoSestStrana& s, int x, int y, int w, const QString& popis, bool naStred,
             int font = 0x106, int vyska = 60, int styl = 1) const;
    void oddil(CAoSestStrana& s, int y, int vyska, const QString& titul) const;
    void vlevo(CAoSestStrana& s, int x, int y, const QString& text, int sirka = 0) const;
    void vpravo(CAoSestStrana& s, int x, int y, const QString& text, int sirka = 0) const;
    void stred(CAoSestStrana& s, int x, int y, const QString& text, int sirka = 0) const;

    CDBSestavy* m_sestavy;
    int m_originX = 66;
    int m_originY = -112;
    int m_sirkaFormulare = 1975;
    int m_vyskaRadku = 58;
    bool m_jenHodnoty = false;
    bool m_velkaOrg = false;
    CAoSestStrana m_sablonaFormular;
    CAoSestStrana m_sablonaSeznam;
};
