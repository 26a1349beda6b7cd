#pragma once

#include "common/CAoDanRok.h"
#include "common/CAoObdobi.h"
#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

class CAoProhlaseniPolozka;
class CAoRodinaS;
class CBoMzdyStroj;
class CUiCalendarList;

// One relief subject of the open employee for the taxpayer's declaration: a child (with or
// without the ZTP/P card) or the school the employee studies at, kept as a family record,
// with the claim in the declaration's period and the last month of the claim. The opener
// reads the claim after the commit and projects it into the declaration's months. For another
// payer's income and for the annual settlement the months are ticked one by one; a click with
// Shift held extends the change to the months between it and the change before.
class CBoKRodprisWiz : public CAoKontrolaData
{
public:
    static constexpr qint32 kProhlaseni = 0;
    static constexpr qint32 kMesic = 1;
    static constexpr qint32 kZuctovani = 2;
    static constexpr qint32 kJinyPlatce = 3;
    // The result-or-correction choice of the annual settlement.
    static constexpr qint32 kVolbaVysledek = 0;
    static constexpr qint32 kVolbaOprava = 1;
    // Pictures of a month: not available, not claimed, claimed, ZTP/P not applied, applied.
    static constexpr int kBmpNeplatny = 306;
    static constexpr int kBmpNeuplatneno = 307;
    static constexpr int kBmpUplatneno = 308;
    static constexpr int kBmpBezZtpp = 309;
    static constexpr int kBmpZtpp = 310;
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
    // The annual settlement of the year `rok`: the subject (none for a new one of kind `druh`)
    // with `vysledek`, the months that follow from the taxable incomes (shown only), and
    // `maska`, the months of a correction held for the settlement; `oprava` chooses the
    // correction for a child or a school. Every month can be set.
    void InitZuctovani(const CAoRodinaS* rodina, quint8 druh, qint32 vysledek, qint32 maska,
                       quint16 rok, bool oprava);
    // The declaration's child of an exchange record (year, birth number, names, ZTP/P card,
    // claim end, months of the year) in the employee's yearly record of this employer: the
    // employee's child of that birth number, else a new one. `param` the clerk's import
    // switches, or null.
    void ImportVeta(CBoMzdyStroj& stroj, CAoDanRok& rok, const CAoObdobi& obdobi,
                    const CAoVeta& veta, const class CAoImportParam* param);
    // After the commit of ImportVeta: the child's item of the declaration takes the record's
    // months. The engine's result code.
    int ImportProhlaseni(CBoMzdyStroj& stroj, CAoDanRok& rok);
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

    // The claim end of the declaration (8050): one before the last month already claimed
    // before the declaration's month is refused with 15500 and the end stays as it was.
    int OnKonec(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The claim or the card of a child (8053, 8059): without a claim end, a known birth date
    // proposes the month in which the child turns 18.
    int OnUplatnit(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The birth number of a person (8080): unless the person has none, the birth date and the
    // sex follow from it. The number alone is checked as the engine checks a family record,
    // so that the names can still be typed after it: the engine's error, or the number of
    // questions it queued.
    int OnRodneCislo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // "Nemá rodné číslo" (8073): keeps the birth number, the birth date and the sex consistent.
    int OnBezRodCisla(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The birth date and the sex of a person without a birth number (8074, 8076): a missing
    // number takes the date part they give; then the number is checked as OnRodneCislo does.
    int OnNarozeniPohlavi(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    static constexpr int kChybaKonecSnizit = 15500;
    // A claimed subject of the declaration whose claim ends before the declaration's month.
    static constexpr int kChybaKonecPredMesicem = 49720;

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Fills the month row from the mask, from the employee's start to the current month.
    void FillMesice(CUiCalendarList& list) const;
    // The picture of a month box of the claim row (`ztpp` false) or the ZTP/P row, and of a
    // month of the result from the taxable incomes.
    int GetObrazekMesice(int mesic, bool ztpp) const;
    int GetObrazekVysledku(int mesic) const;
    // Whether the Shift key is held while a month box is clicked; the keyboard's state unless
    // replaced.
    void SetShift(std::function<bool()> dotaz) { m_shift = std::move(dotaz); }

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
    quint8 m_nPohlavi = kPohlaviMuz; // 8-bit, as the combo of the sex exchanges it
    QString m_strPrijmeni;
    QString m_strJmeno;
    QString m_strTitulPred;
    QString m_strTitulZa;
    QString m_strPsc;
    qint32 m_bUplatnit = 0;
    qint32 m_bZtpp = 0;
    qint32 m_nSnizUrok = 0;
    // Claim and ZTP/P month by month (another payer's income, the annual settlement).
    std::array<qint32, 12> m_anUplatnit{};
    std::array<qint32, 12> m_anZtpp{};
    // The annual settlement: the months from the taxable incomes and the choice between them
    // and a correction.
    qint32 m_nVysledek = 0;
    qint32 m_nVolba = kVolbaVysledek;

private:
    CBoMzdyStroj* Stroj() const;
    CAoObdobi KonecObdobi() const;
    bool IsPoMesicich() const { return m_nVarianta == kJinyPlatce || m_nVarianta == kZuctovani; }
    // Another payer's income or the settlement: a new subject, or a spouse, ends its claim with
    // the last month claimed; an existing child or school keeps its own claim end.
    void NastavKonecZMesicu();
    // The month of the row changed since the last load: with Shift held, the months between it
    // and the change before take its value when that change gave the same value.
    void RozsahZmeny(std::array<qint32, 12>& radek, const std::array<qint32, 12>& pred,
                     int& posledni) const;
    // The record as the form's fields make it.
    CAoRodinaS Zaznam() const;
    // The subject's family record in the engine; none for a new subject.
    const CAoRodinaS* Existujici(CBoMzdyStroj& stroj) const;
    // The birth date and the sex that a birth number holds, unless the person has none.
    void OdvoditZRodCisla();
    // The engine's check of the birth number with the birth date and the no-number flag.
    int KontrolaRodCisla();

    bool m_bRodina = false;
    qint32 m_nPlatnost = 0;
    std::array<qint32, 12> m_anUplatnitPred{};
    std::array<qint32, 12> m_anZtppPred{};
    int m_nPosledniUplatnit = -1;
    int m_nPosledniZtpp = -1;
    std::function<bool()> m_shift;
};
