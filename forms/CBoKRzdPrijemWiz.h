#pragma once

#include "forms/CAoKontrolaData.h"
#include "payroll/core/CBoMzdyStroj.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

// Month values of two masks combined month by month: 0 where either is 0, else `hodnota`, or
// without it the larger of the two.
qint32 PrunikMesicnichPriznaku(qint32 a, qint32 b, int hodnota);

// One yearly income record of the open employee for the annual tax settlement: another
// payer's income copied from the payer's confirmation, or the employer's own income shown
// read-only. It keeps the months of income and the declaration months in step, trims every
// entry to the months of income and totals the monthly allowances of the entries. The entries
// are written into the engine as they change; the header (name, tax number, months, amounts)
// when the form is confirmed.
class CBoKRzdPrijemWiz : public CAoKontrolaData
{
public:
    // Rows of the form: the declaration, the months of income, three invalidity rows, three
    // children and two studies.
    static constexpr int kRadky = 10;
    static constexpr int kRadekProhlaseni = 0;
    static constexpr int kRadekPrijmy = 1;
    static constexpr int kRadekDeti = 5;
    static constexpr int kRadekStudia = 8;
    // Entry kinds.
    static constexpr quint16 kProhlaseni = 1;
    static constexpr quint16 kDite = 2;
    static constexpr quint16 kInvalidita = 3;
    static constexpr quint16 kPlnaInvalidita = 4;
    static constexpr quint16 kZtpp = 5;
    static constexpr quint16 kStudium = 6;
    // Pictures of the rows' buttons.
    enum Obrazek : quint8
    {
        kObrazekZadny = 0,
        kObrazekNova = 1,
        kObrazekOprava = 2
    };
    // Controls the controller fills.
    static constexpr int kIdMesicOd = 8164;
    static constexpr int kIdMesicDo = 8165;
    static constexpr int kIdPosunDeti = 8141;
    static constexpr int kIdPosunStudii = 8157;

    // The month-flags dialog: the row's mask, the months offered, the value of a ticked month;
    // the new mask, or nothing when it was cancelled.
    using EditorMesicu =
        std::function<std::optional<qint32>(qint32 maska, qint32 nabidka, quint8 hodnota)>;
    // The family member's picker: the candidates' numbers; 6 with the chosen number, 7 for a
    // new member, 2 cancelled.
    using VyberPrislusnika =
        std::function<int(quint16 druh, const QList<quint16>& kandidati, quint16& vybrany)>;
    // The family member's dialog for this income: the member (none for a new one of the family
    // kind), its entry and the declaration months; confirmed, the member's number and months.
    struct Prislusnik
    {
        bool potvrzeno = false;
        quint16 cislo = 0;
        qint32 maska = 0;
    };
    using EditorPrislusnika =
        std::function<Prislusnik(const CAoRodinaS* rodina, const CAoProhlaseniPolozka* polozka,
                                 quint8 druhRodiny, qint32 maskaProhlaseni)>;

    CBoKRzdPrijemWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new, empty record of another payer for the year, made in the engine at once.
    void InitNew(CBoMzdyStroj& stroj, quint16 rok);
    // An existing record.
    void InitFromRecord(CBoMzdyStroj& stroj, CBoMzdyStroj::DanRokPos pos);

    void SetDefaults() override;
    int Validate(int mode) override;
    int Save(int mode) override;
    // A new record never confirmed is removed; an existing one has its entries trimmed back
    // to its stored months.
    int ClearResults() override;
    // Tax bases, rows, names, counts and allowances from the record's entries.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnMesicOd(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnMesicDo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The declaration (row 0) or an invalidity row (2 to 4): true when the months were set.
    bool EditMesice(int radek, quint16 druh);
    // A child (rows 5 to 7) or a study (rows 8 and 9): picks or makes the family member and
    // sets its months; the store's result.
    int OnPolozkaPrislusnika(quint16 druh, int radek);
    int DeletePrijem();
    // Scroll codes as a vertical scroll bar sends them; the new first row.
    enum Posun
    {
        kRadekNahoru = 0,
        kRadekDolu = 1,
        kStranaNahoru = 2,
        kStranaDolu = 3,
        kPozice = 4,
        kTah = 5
    };
    quint32 ScrollDeti(int kod, int pozice);
    quint32 ScrollStudium(int kod, int pozice);

    void SetEditorMesicu(EditorMesicu e) { m_editorMesicu = std::move(e); }
    void SetVyberPrislusnika(VyberPrislusnika v) { m_vyberPrislusnika = std::move(v); }
    void SetEditorPrislusnika(EditorPrislusnika e) { m_editorPrislusnika = std::move(e); }

    const CAoDanRok* GetRok() const { return m_pRok; }
    const CAoProhlaseniPolozka* GetPolozka(int radek) const { return m_apPolozka.at(radek); }
    qint32 GetMaska(int radek) const { return m_anMaska.at(radek); }
    quint8 GetObrazek(int radek) const { return m_ahBitmapa.at(radek); }
    quint32 GetPocetDeti() const { return m_nPocetDeti; }
    quint32 GetPocetStudii() const { return m_nPocetStudii; }
    quint32 GetPosunDeti() const { return m_nPosunDeti; }
    quint32 GetPosunStudii() const { return m_nPosunStudii; }

    qint32 m_nZalozka = 0;
    qint32 m_nMesicOd = 0;
    qint32 m_nMesicDo = -1;
    qint32 m_nMesicOdPred = 0;
    qint32 m_nMesicDoPred = -1;
    quint8 m_cPlatce = 0;
    QString m_strPlatce;
    QString m_strDic;
    qint32 m_nObdobi = 0;
    qint32 m_nNezPrijem = 0;
    double m_dNezPojistne = 0.0;
    double m_dNezZaklad = 0.0;
    qint32 m_nZalPrijem = 0;
    double m_dZalPojistne = 0.0;
    double m_dZalZaklad = 0.0;
    qint32 m_nZaloha = 0;
    qint32 m_nSrazPrijem = 0;
    double m_dSrazPojistne = 0.0;
    double m_dSrazZaklad = 0.0;
    qint32 m_nSrazka = 0;
    qint32 m_nPoplSleva = 0;
    qint32 m_nPoplBonus = 0;
    qint32 m_nDetiSleva = 0;
    qint32 m_nDetiBonus = 0;
    qint32 m_nPenzPpr = 0;
    qint32 m_nKzivPpr = 0;
    qint32 m_nCastkaDeti = 0;
    qint32 m_nCastkaInvalidita = 0;
    qint32 m_nCastkaStudium = 0;
    std::array<QString, 5> m_astrRadek;
    quint16 m_nRok = 0;

private:
    bool IsPlatnyRok() const;
    void CopyAmounts(const CAoDanRok& rok);
    void AddCastky(qint32 maska, quint16 druh);
    void ApplyObdobi(qint32 maska);
    // Writes the declaration mask; a record without its declaration entry gets one.
    int UlozitProhlaseni(qint32 maska);
    int StorePolozkaPrislusnika(const CAoProhlaseniPolozka* polozka, quint16 druh, quint16 cislo,
                                qint32 maska);
    void AdjustScroll(quint16 druh, bool pridano);
    static bool MaNarok(quint16 druh, quint8 druhRodiny);
    CBoPrijemPlatce Udaje() const;
    void ZrusitRadky();

    CBoMzdyStroj* m_pStroj = nullptr;
    CAoDanRok* m_pRok = nullptr;
    CBoMzdyStroj::DanRokPos m_itRok;
    std::array<CAoProhlaseniPolozka*, kRadky> m_apPolozka{};
    std::array<qint32, kRadky> m_anMaska{};
    std::array<quint8, kRadky> m_ahBitmapa{};
    quint32 m_nPocetDeti = 0;
    quint32 m_nPocetStudii = 0;
    quint32 m_nPosunDeti = 0;
    quint32 m_nPosunStudii = 0;
    qint32 m_nMesiceStudia = 0;
    EditorMesicu m_editorMesicu;
    VyberPrislusnika m_vyberPrislusnika;
    EditorPrislusnika m_editorPrislusnika;
};
