#pragma once

#include "common/CAoSestParam.h"
#include "platform/COleDateTime.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CBoSestavyTovarna;
class CBoSlozkyStav;
class CDBSestavy;
struct CAoNemDavkaSkupina;
struct CAoTiskInfo;

// The lists of sickness-insurance benefits on landscape pages: per social-security office a
// section of the employees' benefit periods with their rows, each employee closed by his total
// and the section by the total of its employees and the signature fields. Pages are laid out
// once when the report is prepared and drawn from that layout.
class CBoSestNemDavkyList : public CBoSestava
{
public:
    // A page holds lines 0 to 31; line L has its text top at y = -50 L.
    static constexpr int kPosledniRadek = 31;

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    void SetupDC(CAoTiskInfo& info) override;

    // "Přidělený variabilní symbol: " and the office's symbol: that of the firm's bank
    // connection for the office, replaced by the office's account code when it has one. The
    // firm's own office stands for id 0; empty without any office.
    QString GetTextUradu(qint32 urad) const;
    // The settlements of wage compensation, counted but not printed on the list from 2009.
    static bool IsVyrovnani(quint16 kod);

    // One row as both lists read it.
    struct Radek
    {
        qint32 utvar = 0;
        qint32 stred = 0;
        qint32 doklad = 0;
        QString klic;
        QString osobniCislo;
        QString rodneCislo;
        QString varsymb;
        QString text;
        COleDateTime od;
        COleDateTime po;
        qint16 dny = 0;
        qint16 dny2 = 0;
        qint32 minzac = -1;
        qint32 minkon = -1;
        qint32 minuty = 0;
        qint32 zapVyd = 0;
        qint16 zapDes = 0;
        qint32 vymZaklad = 0;
        qint16 cast14 = 0;
        qint16 redu90 = 0;
        qint32 sazba = 0;
        qint32 castka = 0;
        quint16 kod = 0;
        // The month an adjustment corrects (line 8 of the key), 0 for none.
        quint8 mesicOpravy = 0;
    };

    // The reduced base and the daily amount in whole crowns that the list before 2009 shows
    // for a row: the base of its counted earnings reduced by the rule of its kind and the year
    // of its first day, and the rate applied, both rounded up.
    static void SpocitatRedukovany(const Radek& r, qint64& zaklad, qint64& denni);

protected:
    // `stary`: the list before 2009 (report kind 13), else the list from 2009 (kind 91).
    CBoSestNemDavkyList(int druh, CDBSestavy* sestavy, const CAoSestParam& param, bool stary);

    void BuildSekceUradu(qint32 urad, const std::vector<CAoNemDavkaSkupina>& skupiny);
    int BuildSkupina(const CAoNemDavkaSkupina& skupina, bool novy, bool blok);
    void DrawHlavickaSkupiny(const CAoNemDavkaSkupina& skupina, bool novy, bool blok);
    void DrawPrvniRadek(const Radek& r, bool novy);
    void DrawDalsiRadek(const Radek& r, bool jinyDoklad);
    void DrawSoucet(int textId, qint64 castka);
    void DrawZahlavi();
    void DrawPodpisy();

private:
    void novaStranaPodleTreby();
    void kresliSpolecne(const Radek& r);
    void tecky();
    int y() const { return -50 * m_radek; }
    int sirkaX(int dvanactset, int starsi) const { return m_stary ? starsi : dvanactset; }
    qint32 urad(qint32 id) const;
    const CBoSlozkyStav* katalog() const;
    QString jmenoRadku(const Radek& r) const;
    QString jednotkaRadku(const Radek& r) const;

    CDBSestavy* m_sestavy;
    bool m_stary;
    bool m_opakovat = true;
    bool m_tucne = true;
    QString m_pokracovani;
    qint32 m_urad = 0;
    QString m_hlavickaUradu;
    int m_radek = 0;
    int m_skupin = 0;
    std::vector<Radek> m_radky;
    // The sums of the build: amount; for the list before 2009 also the minutes, days and paid
    // half days (the time sum the list shows beside them stays 0).
    qint64 m_celkem = 0;
    qint64 m_celkemMinut = 0;
    qint64 m_celkemDnu = 0;
    qint64 m_celkemPuldnu = 0;
    qint64 m_pracovnikCastka = 0;
    qint64 m_pracovnikMinut = 0;
    qint64 m_pracovnikDnu = 0;
    qint64 m_pracovnikPuldnu = 0;
};

// The list from 2009 (report kind 91): lines 0 and 1 of the list parameters clear the repeated
// unit and name of an employee's further periods and their bold face ("0" keeps them), line 0
// of the text parameters is shown beside an employee's further rows.
class CBoSestNemDavky09 : public CBoSestNemDavkyList
{
public:
    CBoSestNemDavky09(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
        : CBoSestNemDavkyList(druh, sestavy, param, false)
    {
    }
};

// The list before 2009 (report kind 13).
class CBoSestNemDavky : public CBoSestNemDavkyList
{
public:
    CBoSestNemDavky(int druh, CDBSestavy* sestavy, const CAoSestParam& param)
        : CBoSestNemDavkyList(druh, sestavy, param, true)
    {
    }
};

// Registers both lists with the report factory.
void RegisterSestavyNemDavky(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
