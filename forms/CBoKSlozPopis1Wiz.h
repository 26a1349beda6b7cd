#pragma once

#include "common/CAoObdobi.h"
#include "forms/CBoKSlozPopisZaklad.h"
#include "payroll/base/Vypocet.h"

#include <QString>
#include <QtGlobal>

// The controller of the page "Základní" of the wage-component definition sheet: the texts of
// the component, whether it is permanent, its calculation method, menu flags, and its tax and
// insurance treatment; for a new component also the block of codes its code is taken from.
class CBoKSlozPopis1Wiz : public CBoKSlozPopisZaklad
{
public:
    static constexpr int kIdKlavesa = 2296;
    static constexpr int kIdMnemo = 2297;
    static constexpr int kIdVMenu = 2298;
    static constexpr int kIdNazev = 2299;
    static constexpr int kIdOddelovac = 2300;
    static constexpr int kIdSazba = 2301;
    static constexpr int kIdMesicni = 2302;
    static constexpr int kIdTrvala = 2305;
    static constexpr int kIdDruh = 2295;
    static constexpr int kIdSsp = 2293;
    static constexpr int kIdNovyKod = 2306;
    static constexpr int kIdSocialni = 2307;
    static constexpr int kIdPrumer = 2311;
    static constexpr int kIdDanTrida = 2312;
    static constexpr int kIdZdravotni = 2313;
    static constexpr int kIdZkratka = 2314;
    static constexpr int kIdVypocet = 2315;
    static constexpr int kIdRokText = 2330;
    static constexpr int kIdMesicText = 2388;

    static constexpr int kMaxMnemo = 10;
    static constexpr int kMaxNazev = 70;
    static constexpr int kMaxZkratka = 25;
    static constexpr int kMaxKlavesa = 1;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaVypocet = 15313;
    static constexpr int kChybaSkupina = 15311;
    static constexpr int kChybaNazev = 15303;
    static constexpr int kChybaZkratka = 15305;

    CBoKSlozPopis1Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param);

    // A new component of the class and sub-group (also the set-up of group settings).
    void InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina);
    // An existing component from its definition and the catalogue's texts.
    void InitFromPopis(const CAoObdobi& obdobi, quint16 kod, const CAoPopisSlozka& definice);

    int Validate(int mode) override;
    void SetDefaults() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The code the definition is stored under: the chosen free code for a new component.
    quint16 GetKodUlozeni() const { return m_kod != 0 ? m_kod : quint16(m_novyKod); }
    // The tax-and-insurance byte, the rate in hundredths of a per cent and the information word
    // (from the stored word of an existing component) that the page's values give.
    quint8 GetDanZapocet() const;
    qint16 GetSazbaProc() const;
    quint16 GetInformace() const;
    // The method's average-earnings bit is never used for these methods.
    static bool IsVypocetBezPrumeru(quint8 vypocet)
    {
        return vypocet == Vypocet::KCS_CTVRTL || vypocet == Vypocet::KCS_RDALSIPL;
    }

    quint16 m_rok = 0;
    CAoObdobi m_obdobi;
    QString m_mnemo;
    QString m_nazev;
    QString m_zkratka;
    QString m_klavesa;
    qint32 m_stalost = 0; // 0 "Trvalá", 1 "Měsíční"
    quint8 m_vypocet = 0;
    qint32 m_novyKod = 0;
    qint32 m_vMenu = 1;
    qint32 m_oddelovac = 0;
    QString m_mesicText;
    QString m_rokText;
    quint8 m_danTrida = 1;
    double m_sazba = 0.0;
    qint32 m_socialni = 1;
    qint32 m_zdravotni = 1;
    qint32 m_prumer = 1;
    qint32 m_ssp = 1;
    qint32 m_vypocetPovolen = 1;

private:
    void InitObdobi(const CAoObdobi& obdobi);
    void NaplnitDruh(CAoKontrolaPrvek& prvek) const;
    void NaplnitVypocet(CAoKontrolaPrvek& prvek);
    void NaplnitNovyKod(CAoKontrolaPrvek& prvek) const;
    static void NaplnitDanTridu(CAoKontrolaPrvek& prvek);
};
