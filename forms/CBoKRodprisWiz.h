#pragma once

#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>

class CAoProhlaseniPolozka;
class CAoRodinaS;
class CBoMzdyStroj;
class CUiCalendarList;

// One relief subject of the open employee for the taxpayer's declaration: a child (with or
// without the ZTP/P card) or the school the employee studies at, kept as a family record,
// with the claim in the declaration's period and the last month of the claim. The opener
// reads the claim after the commit and projects it into the declaration's months.
class CBoKRodprisWiz : public CAoKontrolaData
{
public:
    static constexpr qint32 kProhlaseni = 0;
    static constexpr qint32 kMesic = 1;
    static constexpr qint32 kJinyPlatce = 3;
    static constexpr quint8 kPohlaviMuz = 1;
    static constexpr quint8 kPohlaviZena = 2;

    CBoKRodprisWiz(void*, qint32 id, const CAoParamDDX& param);

    // The subject `rodina` (none for a new one of kind `druh`) with its declaration entry
    // (none while the year has no entry for it) in the declaration's period.
    void InitProhlaseni(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina, quint8 druh,
                        const CAoObdobi& obdobi);

    // A past month of the declaration: the existing subject `rodina` with its entry (or none);
    // only whether the relief applies in the period's month (and for a person the ZTP/P card)
    // changes, and no family record is written.
    void InitMesic(const CAoProhlaseniPolozka* polozka, const CAoRodinaS& rodina,
                   const CAoObdobi& obdobi);
    // The subject (none for a new one of kind `druh`) with its entry (or none) of another
    // payer's income of the year `rok`; its months can be set only where `platnost` has a value.
    void InitJinyPlatce(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina, quint8 druh,
                        qint32 platnost, quint16 rok);
    // Every valid month of the row takes the value.
    void NastavMesice(std::array<qint32, 12>& radek, qint32 hodnota) const;
    bool IsMesicPlatny(int mesic) const { return GetMesicniPriznak(m_nPlatnost, mesic + 1) != 0; }
    // The months of the two rows as a mask: 1 claimed, 2 claimed with the ZTP/P card.
    qint32 GetMaskaMesicu() const;

    // The claim flag while the claim end is set and not before the processed year; else 0.
    qint32 IsUplatnit() const;
    // 0 without a claim end or with one before the processed year, 12 after it, else its month.
    quint8 GetMesicDo() const;
    quint16 GetCislo() const { return m_nCislo; }
    // The record's kind as it is saved: a child with the card is kind 2.
    quint8 GetDruhZaznamu() const;
    bool IsOsoba() const;

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Fills the month row from the mask, from the employee's start to the current month.
    void FillMesice(CUiCalendarList& list) const;

    qint32 m_nVarianta = kProhlaseni;
    quint16 m_nRok = 0;
    CAoObdobi m_obdobi;
    CAoObdobi m_obdobiAkt;
    quint16 m_nCislo = 0;
    quint8 m_nDruh = 0;
    qint32 m_nMaska = 0;
    COleDateTime m_konec;
    QString m_strRodCislo;
    COleDateTime m_datumNarozeni;
    qint32 m_bBezRodCisla = 0;
    qint32 m_nPohlavi = kPohlaviMuz;
    QString m_strPrijmeni;
    QString m_strJmeno;
    QString m_strTitulPred;
    QString m_strTitulZa;
    QString m_strPsc;
    qint32 m_bUplatnit = 0;
    qint32 m_bZtpp = 0;
    qint32 m_nSnizUrok = 0;
    // Claim and ZTP/P month by month (another payer's income).
    std::array<qint32, 12> m_anUplatnit{};
    std::array<qint32, 12> m_anZtpp{};

private:
    CBoMzdyStroj* Stroj() const;
    CAoObdobi KonecObdobi() const;
    // Another payer's income: a new subject, or a spouse, ends its claim with the last month
    // claimed; an existing child or school keeps its own claim end.
    void NastavKonecZMesicu();
    // The record as the form's fields make it.
    CAoRodinaS Zaznam() const;

    bool m_bRodina = false;
    qint32 m_nPlatnost = 0;
    std::array<qint32, 12> m_anUplatnitPred{};
};
