#pragma once

#include "forms/CAoKontrolaData.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class CAoAdresa;
class CAoPracovnik;

// The controller of the duplicate birth number: the person about to be inserted on the left,
// one of the firm's stored employees with the same birth number on the right, paged by an
// index. The stored employees are read from the data set, not opened in the payroll engine,
// which may hold the person being inserted. Nothing is edited, checked or saved here: the
// caller acts on the button that ends the dialog.
class CBoKDuplprWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdPosuvnik = 2048;
    // How the index moves: one back, one on, to the first, to the last, to a position.
    enum Posun
    {
        kRadekZpet,
        kRadekVpred,
        kStranaZpet,
        kStranaVpred,
        kPozice,
        kTazeni,
        kJiny
    };

    // One column: birth number, surname, first name, titles before and after, place of birth,
    // birth surname and the two lines of the permanent address.
    struct Sloupec
    {
        QString rodneCislo;
        QString prijmeni;
        QString jmeno;
        QString titulPred;
        QString titulZa;
        QString mistoNarozeni;
        QString rodnePrijmeni;
        QString adresa1;
        QString adresa2;
    };

    CBoKDuplprWiz(void*, qint32 id, const CAoParamDDX& param);

    // The person to insert (with the permanent address, none when not known) and the ids of the
    // stored employees with the birth number; the first of them is shown. 0, or 15490 when the
    // first of them cannot be read.
    int LoadDuplicita(const CAoPracovnik& novy, const CAoAdresa* adresa, const QList<qint32>& ids);

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override;
    // The results cleared and the defaults back (index 1, count 1, no list).
    int ClearResults() override;
    // The stored employee at the index, when the index changed since the last load.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // The index after a move of the kind (`pozice` the position a thumb was moved to).
    qint32 GetPosun(Posun posun, qint32 pozice) const;
    // The id of the stored employee shown; 0 when none.
    qint32 GetVybrany() const;
    const QList<qint32>& GetIds() const { return m_ids; }

    // A column from an employee's master record and permanent address.
    static Sloupec ZPracovnika(const CAoPracovnik& pracovnik, const CAoAdresa* adresa);

    qint32 m_index = 1;
    qint32 m_pocet = 1;
    QString m_pocetText;
    Sloupec m_novy;
    Sloupec m_existujici;

private:
    bool NacistExistujici(qint32 index);

    QList<qint32> m_ids;
    qint32 m_nacteny = 0;
};

// The index of a paged list of `pocet` entries (1 to `pocet`) after a move from `index`;
// `pozice` is where a thumb was moved to. Both duplicate dialogs page so.
qint32 PosunDuplicit(CBoKDuplprWiz::Posun posun, qint32 index, qint32 pocet, qint32 pozice);
