#pragma once

#include "reports/CAoSestStrana.h"
#include "reports/CBoSestava.h"
#include "db/recordsets/CAoPlatbaRadek.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <map>

class CBoSestavyTovarna;
class CDBSestavy;

// The collective bank payment orders (report 10): each order of the deductions run (the
// payments to accounts that no medium gathers, numbered into orders when the run was saved) on
// the bank form that the definition chooses, with the paying account, due date and total in
// its head and a row per payment. The standard form of 10 payments holds two orders a page;
// the form of 40 gives an order of 12 payments or more a page of its own; the bank of issue's
// form of 17 and the bilingual form (landscape) hold one order a page. The templates are built
// once; a page's payments are read when it is drawn.
class CBoSestHPrikaz : public CBoSestava
{
public:
    static constexpr int kDruh = 10;
    using Zprava = std::function<void(const QString&)>;

    // `zprava` tells the clerk why the orders cannot be printed (null: nobody is told).
    CBoSestHPrikaz(int druh, CDBSestavy* sestavy, const CAoSestParam& param, Zprava zprava = {});

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    int GetFormular() const { return m_formular; }
    const CAoSestStrana& GetHorni() const { return m_horni; }
    const CAoSestStrana& GetDolni() const { return m_dolni; }
    const CAoSestStrana& GetVzorHromadny() const { return m_vzorHromadny; }

    // The constant symbol all payments of the order share; empty when two differ (empty
    // symbols before the first given one do not count).
    QString GetSpolecnyKS(qint32 prikaz) const;

private:
    using CBoSestava::DrawPaticka;
    void DrawPaticka(CAoTiskInfo& info, bool velky);
    void loadStrana(int k, int pulka);
    void drawPolozka(CAoSestStrana& strana, const CAoPlatbaRadek& platba, int radek,
                     const QString& spolecnyKS, int posun) const;
    void uzavriSeznam40(CAoSestStrana& strana, int n, int posun) const;
    static void buildVzorHromadny(CAoSestStrana& s, int posun, int titulek, bool celaStrana);
    static void buildVzorCNB(CAoSestStrana& s);
    static void buildVzorING(CAoSestStrana& s);
    void drawPolozkaCNB(CAoSestStrana& s, const CAoPlatbaRadek& p, int radek,
                        const QString& spolecnyKS) const;
    void drawPolozkaING(CAoSestStrana& s, const CAoPlatbaRadek& p, int radek) const;
    static void preskrtniRadekCNB(CAoSestStrana& s, int j, int posun);
    QString splatnost(const CAoPlatbaRadek& p) const;
    int pocetPlateb(int k, int zaznam) const;

    CDBSestavy* m_sestavy = nullptr;
    Zprava m_zprava;
    CAoSestStrana m_vzorHromadny;
    CAoSestStrana m_vzorHromadnyDolni;
    CAoSestStrana m_vzorHromadny40;
    CAoSestStrana m_vzorJednotlivy;
    CAoSestStrana m_vzorJednotlivyDolni;
    CAoSestStrana m_vzorCNB;
    CAoSestStrana m_vzorING;
    CAoSestStrana m_horni;
    CAoSestStrana m_dolni;
    CAoSestStrana m_paticka;
    std::map<qint32, CAoPlatbaRadek> m_polozky;
    QString m_ksHorni;
    QString m_ksDolni;
    QString m_splatnost;
    int m_formular = 0;
    int m_portrait = 1;
};

void RegisterSestavyHPrikazu(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy,
                             CBoSestHPrikaz::Zprava zprava);
