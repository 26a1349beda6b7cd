#pragma once

#include "common/Datum.h"
#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoKontrolaPrvek;
class CAoPracPomerS;
class CBoMzdyStroj;
class CBoPracMes;

// How one employment relation of the open employee takes part in income tax and in social
// (from 2009 pension), sickness and health insurance, with the options that hang on them:
// the minimum health base, the tax bonus, the share of the minimum wage, foreign insurance,
// the premium discount of 2009, the kind of employment for sickness insurance and the
// holiday compensation. In the current period the relation record takes the values, in a
// past period the relation's working-regime item of that month. A change of a participation
// field is written at once with all the others, the month is recomputed and the relation
// loaded again, so the derived state texts show the recomputed state.
class CBoKDanPPomWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaMinMzda = 15320;
    // The questions of the participation callbacks.
    static constexpr int kOtazkaNemocenskeDuchodove = 10208;
    static constexpr int kOtazkaDuchodoveSpolecnik = 10305;
    static constexpr int kOtazkaDohodaDuchodove = 10209;
    static constexpr int kOtazkaZapnoutNemocenske = 10068;
    static constexpr int kOtazkaPotlacitNemocenske = 10117;
    static constexpr int kOtazkaSpolecnikNemocenske = 10118;

    static constexpr int kIdCinnost = 5285;
    static constexpr int kIdDuvodKonce = 5356;

    // The kinds of employment from 2009 (-1: no sickness insurance).
    static constexpr qint32 kBezDruhu = -1;
    // Colour flags of the state texts.
    static constexpr quint8 kZelena = 1;
    static constexpr quint8 kCervena = 0;

    CBoKDanPPomWiz(void*, qint32 id, const CAoParamDDX& param);

    // The employee month through which the participation is read and the month recomputed;
    // none: the engine's choice (the current month or the displayed past one).
    void SetPracMes(CBoPracMes* mesic) { m_pPracMes = mesic; }
    // The relation of the open employee; without it the defaults stay.
    void LoadPomer(CBoMzdyStroj& stroj, quint16 cisloPP);
    // After a field change: saved, recomputed and loaded again; 0 or a code from 14999 on.
    int PrepocitatPomer();
    // No relation, an open one, or one longer than 14 days.
    bool JeDelkaMin15Dni() const;
    bool HasPomer() const { return m_pPomer != nullptr; }

    // The reduction word of a minimum wage share in percent, limited to 0 to 100.
    static quint16 GetRedukce(double podil);

    // Refuses a minimum wage share outside 0 to 100 (15320), which is never stored.
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    // The kind of employment and the four state texts again.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnMinMzda(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSocialni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDuchodove(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNemocenske(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZdravotni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNeuplatnitSlevu(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUlozit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPedagog(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The year tests of the period in use: from 2009 on, and within 2009.
    bool IsOd2009() const { return m_obdobi.rok >= 2009; }
    bool IsV2009() const;
    const CAoObdobi& GetObdobi() const { return m_obdobi; }

    quint16 m_cisloPP = 0;
    QString m_text;
    COleDateTime m_zacatek = InitDatumNull();
    COleDateTime m_konec = InitDatumNull();
    quint8 m_cinnost = 0;
    qint32 m_statutar = 0;
    quint16 m_duvodKonce = 1536;
    qint32 m_dan = 1;
    qint32 m_socialni = 1;
    qint32 m_nemocenske = 1;
    qint32 m_zdravotni = 1;
    qint32 m_minZP = 1;
    qint32 m_bonus = 1;
    double m_minMzda = 100.0;
    qint32 m_zahrSoc = 0;
    qint32 m_zahrZdr = 0;
    qint32 m_neuplatnitSlevu = 0;
    qint32 m_uplatnitSlevu = 0;
    qint32 m_bezNarokuVypoved = 0;
    qint32 m_bezNarokuDelka = 0;
    COleDateTime m_vypoved = InitDatumNull();
    qint32 m_svatek = 0;
    qint32 m_ucastVypocet = 1;
    COleDateTime m_nastupOrg = InitDatumNull();
    COleDateTime m_socOd = InitDatumNull();
    COleDateTime m_duchOd = InitDatumNull();
    COleDateTime m_zdrOd = InitDatumNull();
    // The four state texts: decisive income, agreed length, previous participation,
    // participation; and their colours.
    QString m_textPrijem;
    quint8 m_barvaPrijem = kZelena;
    QString m_textDelka;
    quint8 m_barvaDelka = kZelena;
    QString m_textPredchozi;
    quint8 m_barvaPredchozi = kCervena;
    QString m_textUcast;
    quint8 m_barvaUcast = kZelena;
    quint8 m_predchozi = 0;
    qint32 m_druh = 0;
    double m_pedagog = 0.0;

private:
    void NactiDruh();
    // Runs a question; true when the clerk answered Yes.
    bool Zeptat(int kod);
    // The kind rule after a change of sickness insurance from 2009.
    void UpravDruh(bool nemocenskeZapnuto);
    bool JeDohoda() const;
    bool JeBezUcasti() const;
    bool JeSpolecnik() const;
    CBoPracMes* GetMesic() const;

    CBoMzdyStroj* m_pStroj = nullptr;
    CAoPracPomerS* m_pPomer = nullptr;
    CBoPracMes* m_pPracMes = nullptr;
    CAoObdobi m_obdobi;
};
