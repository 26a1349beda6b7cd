#pragma once

#include "ui/CUiKontextOkna.h"

#include <QDialog>
#include <map>
#include <memory>

class CBoSestParametry;
class QTabWidget;

// One page of the report-parameter sheet: made when its tab is first shown, it puts the
// sheet's members into its controls and takes them back when it is left.
class UiSestParList : public QWidget
{
    Q_OBJECT
public:
    explicit UiSestParList(CBoSestParametry& parametry, QWidget* parent = nullptr)
        : QWidget(parent), m_parametry(parametry)
    {
    }
    // Members into the controls.
    virtual void Nacist() = 0;
    // Controls into the members; false (with its message shown, focus on the field) when a
    // value is refused, and then the members are as they were.
    virtual bool Ulozit() = 0;

protected:
    CBoSestParametry& m_parametry;
};

// The modal property sheet of one report's parameters: the common page first, then the pages
// of the report. A page that was never shown gives back what the sheet put into it; the sheet
// stores nothing itself.
class CUiSestParametry : public QDialog, public CUiKontextOkna
{
    Q_OBJECT
public:
    CUiSestParametry(CBoSestParametry& parametry, const CBoFormKontext& kontext,
                     QWidget* parent = nullptr);
    // The sheet of one page alone under its own title, as the insert of a new definition
    // shows it.
    CUiSestParametry(CBoSestParametry& parametry, int stranka, const QString& titulek,
                     const CBoFormKontext& kontext, QWidget* parent = nullptr);
    ~CUiSestParametry() override;

    QTabWidget* GetZalozky() const { return m_zalozky; }
    // The page of a page number once its tab was shown, else null.
    UiSestParList* GetStranka(int cislo) const;

    void accept() override;

private:
    void zobrazit(int index);

    CBoSestParametry& m_parametry;
    QTabWidget* m_zalozky = nullptr;
    std::map<int, UiSestParList*> m_stranky; // by tab index
    int m_aktivni = -1;
    bool m_vracim = false;
};
