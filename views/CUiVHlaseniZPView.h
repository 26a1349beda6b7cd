#pragma once

#include "ui/CZulpasList.h"

#include <QtGlobal>

class CAoHlaseniZPS;
class IHlaseniZPViewDokument;

// "Hlášení o změnách ZP": the health-insurer change notices of the open employee with their
// insurer, date, kind, start or end and whether they were entered by hand. Delete removes a
// notice entered by hand (or made in the period in use for another period) and cancels any
// other; the employee's month is computed again. Insert and edit open the notice dialog.
class CUiVHlaseniZPView : public CZulpasList
{
    Q_OBJECT
public:
    static constexpr int kView = 44183;
    static constexpr int kCmdVlozeni = 44023;
    static constexpr int kCmdOprava = 44024;
    static constexpr int kCmdZruseni = 44022;
    static constexpr int kIkona = 355;
    static constexpr int kIkonaZruseno = 356;
    static constexpr int kIkonaMesic = 435;
    static constexpr int kIkonaPozdejsi = 462;

    CUiVHlaseniZPView(IHlaseniZPViewDokument* dokument, const CBoFormKontext& kontext,
                      QWidget* parent = nullptr);

    int GetCommandState(int prikaz) const;
    bool OnCommand(int prikaz);
    void OnZrusit();
    // The notice dialog for a new notice (null) or the given one; a confirmed dialog's notice
    // becomes the selected row. An edit ended with the record buttons (900 next, 901
    // previous) selects the row below or above and opens the dialog again there.
    void OnHlaseni(CAoHlaseniZPS* hlaseni);

    // The item parameter of a notice's row: period key x 65536 + number.
    static qint64 GetKlicRadku(const CAoHlaseniZPS& hlaseni);
    // The string id of the text of a change kind; 6528 "<nezadáno>" for an unknown kind.
    static int GetKodTextId(quint8 druh);
    // The icon of a notice against the period key in use.
    static int GetIkona(const CAoHlaseniZPS& hlaseni, quint16 klicObdobi);

protected:
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;

private:
    CAoHlaseniZPS* GetVybrane() const;
    void PrejitNaSousedni(int smer, qint64 klicRadku);

    IHlaseniZPViewDokument* m_pDokument;
};
