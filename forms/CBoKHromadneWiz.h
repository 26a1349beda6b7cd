#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

struct CAoHromadneParam;

// The choice of a bulk run: which monthly item (a wage component, an absence, a tax or
// insurance item, an advance or a deduction), what to do with it (insert, change, delete,
// view) and how the employees are chosen. Confirmed, it is written into the document's
// bulk-processing parameters, which the document's run then follows.
class CBoKHromadneWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaOperace = 15457;
    static constexpr int kChybaSkupina = 15458;
    static constexpr int kChybaPolozka = 15459;
    static constexpr int kChybaZpusob = 15460;
    // The code whose rights stand for the relation's tax and insurance as a whole.
    static constexpr quint16 kKodPomerPrava = 10000;
    // Operations by the index of their button.
    enum Operace
    {
        kVlozeni = 0,
        kVlozeniNeexistuje,
        kZmenaExistuje,
        kZmenaNeboVlozeni,
        kZruseni,
        kProhlizeni,
    };
    // The user's access to one action on a component code: 0 allowed.
    using Pravo = std::function<int(quint16 kod)>;

    CBoKHromadneWiz(CAoKontrolaData* vlastnik, qint32 id, const CAoParamDDX& param);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    // The operation buttons' states from the operation.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int, int) override { return IsWindowValid(okno); }

    // The document's parameters, and the group preset from the view that is active.
    void SetHromadneParam(CAoHromadneParam* param, int aktivniPohled);
    CAoHromadneParam* GetHromadneParam() const { return m_pParam; }
    // The user's rights to insert, change and delete a component; none given allows all.
    void SetPrava(Pravo vlozit, Pravo zmenit, Pravo smazat);
    // Clears the chosen item, its operation and the way.
    void ResetPolozka();
    // Takes the item of a menu command (51000 to 55999, 56030, 60000, 63000 to 63999): its
    // code, the relation-level flag, its text, and the operation preset to viewing when the
    // user may neither insert, change nor delete it.
    void SetPolozka(int prikaz);
    bool IsPolozka() const { return m_kod != 0 || m_pomer != 0; }
    bool CanInsert() const;
    bool CanEdit() const;
    bool CanDelete() const;
    // The list view of the item group, as the run switches to it.
    int GetPrikazSkupiny() const;
    // The exchange of one operation button: the button read checked makes its operation.
    int OnOperace(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    qint32 m_skupina = 1;
    qint32 m_operace = -1;
    quint16 m_kod = 0;
    qint32 m_pomer = 0;
    qint32 m_zpusob = 0;
    qint32 m_preskocit = 1;
    QString m_text;
    // Each operation button on its own (0 checked, -1 not): a button the user may not use is
    // disabled alone, and the others are still read.
    std::array<qint32, 6> m_volby{};

private:
    bool Muze(const Pravo& pravo) const;

    CAoHromadneParam* m_pParam = nullptr;
    Pravo m_vlozit;
    Pravo m_zmenit;
    Pravo m_smazat;
};
