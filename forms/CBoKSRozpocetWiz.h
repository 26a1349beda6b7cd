#pragma once

#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"
#include "payroll/core/CAoStavRozp.h"
#include "payroll/core/CBoFormKontext.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

class CAoObdobi;
class CBoStavRozp;

// The controller of one budget row of a cost object: the cost object, the year, the date, the
// approved budget or a change of it with its change kind, the fifteen amounts and the note.
// The first row of a cost object in a year is its approved budget, every further row a change.
// Amounts 1 to 3 are kept in thousandths in the table and shown as decimal numbers. Saved
// through the period state's budget collection, which writes the row.
class CBoKSRozpocetWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdStredisko = 2338;
    static constexpr int kIdDruh = 2339;
    static constexpr int kIdPlatnostOd = 2340;
    static constexpr int kIdPlatnostDo = 2341;
    static constexpr int kIdDruhRozpoctu = 2342;
    static constexpr int kIdZmena = 2343;
    static constexpr int kIdDatum = 2344;
    // Amounts 1 to 3 at 2346, 2348, 2350; amounts 4 to 15 at 2352 to 2374, in steps of 2.
    static constexpr int kIdPrvniCastka = 2346;
    static constexpr int kIdPoznamka = 2375;
    static constexpr int kCastek = 15;
    static constexpr int kDesetinnychCastek = 3;

    // Budget kinds.
    static constexpr quint16 kSchvaleny = 0;
    static constexpr quint16 kZmena = 1;
    // Item 0 ("<nezadáno>") of user code list 20, the change kinds.
    static constexpr quint16 kZmenaNezadano = 20 * 256;
    // InitFromRow: the row itself, or the sum of its cost object's rows of the year.
    static constexpr int kModeRadek = 1;
    static constexpr int kModeSouhrn = 2;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaStredisko = 16056;
    static constexpr int kChybaRok = 16057;
    // A decimal amount whose thousandths do not fit the 32 bits they are stored in.
    static constexpr int kChybaCastka = 16985;
    // A whole amount of a row record beyond the 32 bits it is stored in.
    static constexpr int kChybaCelaCastka = 16988;
    // A row record whose date is given but is no real date.
    static constexpr int kChybaDatum = 16984;

    CBoKSRozpocetWiz(void*, qint32 id, const CAoParamDDX& param);

    // The titles of the amounts: the names of the context's firm's first fifteen items of user code
    // list 19 in the order of their numbers, the titles left over "TextN"; the bits of the
    // withdrawn items by their numbers 1 to 15 (bit 0 amount 1).
    struct NazvyCastek
    {
        std::array<QString, kCastek> nazvy;
        quint16 zrusene = 0;
    };
    static NazvyCastek GetNazvyCastek(const CBoFormKontext& kontext);

    // A new row of the cost object (0 none) in the year of the period (none: the processed one).
    void InitNew(const CAoObdobi* obdobi, qint32 strcinzak);
    // The row, or with mode 2 the sum of its cost object's rows of the year: the refusal when
    // that sum does not fit a budget value (the controller is then left empty).
    std::optional<QString> InitFromRow(qint32 id, int mode);
    // Reads the cost object's kind and validity and decides the budget kind against the
    // collection (none: the period state's).
    void RefreshStredCinnZak(const CBoStavRozp* rozpocet);
    void LoadTypText();
    // The fields of a budget file's row record (field 0 "@301"): the cost object by its kind
    // and name, the date, the budget kind as written, the change kind, the note and the
    // fifteen amounts. Missing trailing fields read as empty; a date text that gives no date
    // makes Validate refuse the row.
    void ReadVeta(const QStringList& pole);

    int OnStredCinnZakChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole);

    int Validate(int mode) override;
    int Save(int mode) override;
    // The row as Save stores it: amounts 1 to 3 in thousandths, rounded half away from zero.
    CAoStavRozp::Hodnoty GetHodnoty() const;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    const CAoStavRozp* m_radek = nullptr;
    qint32 m_id = 0;
    qint32 m_strcinzak = 0;
    qint32 m_strcinzakNacteny = 0;
    quint16 m_druh = 0;
    QString m_druhText;
    COleDateTime m_platnostOd;
    COleDateTime m_platnostDo;
    quint16 m_rok = 0;
    COleDateTime m_datum;
    // ReadVeta met a date text that gives no date.
    bool m_datumChybne = false;
    // ReadVeta met a whole amount that 32 bits do not hold.
    bool m_celaCastkaMimo = false;
    quint16 m_druhRozpoctu = kSchvaleny;
    quint16 m_druhRozpoctuNacteny = kSchvaleny;
    quint16 m_zmenaKod = kZmenaNezadano;
    std::array<double, kDesetinnychCastek> m_castkyDesetinne{};
    std::array<qint32, kCastek - kDesetinnychCastek> m_castky{};
    QString m_poznamka;
};
