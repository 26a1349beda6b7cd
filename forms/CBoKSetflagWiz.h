#pragma once

#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"

#include <QtGlobal>
#include <array>
#include <functional>

// The controller of the choice of the months in which an item is settled: twelve month flags
// edited against a months word (twelve 2-bit fields, January in the lowest bits) whose
// non-zero fields mean the month is settled with the opener's code. A month is changeable only
// where the editable months word has a non-zero field. The tax-relief form adds the choice
// between the months the taxable income gives and a correction by hand. It stores nothing: the
// opener passes the words in and takes the result back.
class CBoKSetflagWiz : public CAoKontrolaData
{
public:
    static constexpr int kPocetMesicu = 12;
    // Pictures: press all, release all, month not pressed, month pressed (or income of code
    // 1), income month of code 2, month that cannot be changed.
    static constexpr int kObrazekStisknoutVse = 342;
    static constexpr int kObrazekUvolnitVse = 343;
    static constexpr int kObrazekNestisknuty = 307;
    static constexpr int kObrazekStisknuty = 308;
    static constexpr int kObrazekPrijemZ = 310;
    static constexpr int kObrazekNelze = 306;

    CBoKSetflagWiz(void*, qint32 id, const CAoParamDDX& param);

    // The field of month `mesic` (1 to 12) of a months word.
    static int GetPoleMesice(qint32 slovo, int mesic);
    // The control id of the button of month `mesic` (1 to 12).
    static int GetIdMesice(int mesic);

    void SetMesice(qint32 mesice, qint32 editovatelne, quint8 kod);
    void SetMesiceUleva(qint32 mesice, qint32 editovatelne, qint32 prijmy, quint8 kod,
                        qint32 volba);
    // The months word with every pressed month's field set to the code and the others to 0;
    // kept in the controller.
    qint32 GetMesice();
    bool IsEditovatelny(int mesic) const { return GetPoleMesice(m_editovatelne, mesic) != 0; }
    // The picture of month `mesic`'s button and of its income month (tax-relief form).
    int GetObrazekMesice(int mesic) const;
    int GetObrazekPrijmu(int mesic) const;

    // Press or release every changeable month (the two buttons at the ends of the row).
    int OnStisknoutVse(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUvolnitVse(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // Whether Shift is held while a month is pressed; the keyboard's state by default.
    void SetShiftDotaz(std::function<bool()> dotaz) { m_shift = std::move(dotaz); }

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override;
    int ClearResults() override;
    // Pressing a month with Shift held, after a month with the same new state, fills the
    // changeable months between the two.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    qint32 m_forma = 0;
    qint32 m_mesice = 0;
    qint32 m_editovatelne = 0;
    qint32 m_prijmy = 0;
    quint8 m_kod = 0;
    std::array<qint32, kPocetMesicu> m_priznaky{};
    qint32 m_volba = 0;

private:
    void nastavVse(qint32 priznak);

    std::array<qint32, kPocetMesicu> m_predchozi{};
    qint32 m_kotva = -1;
    std::function<bool()> m_shift;
};
