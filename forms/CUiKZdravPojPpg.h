#pragma once

#include "forms/CUiKHromadnePpg.h"

#include <QList>
#include <QString>

class CBoMzdyStroj;

// The common base of the two health insurance pages: the information bar above the page's
// controls, and the insurer caption (control 4196), bold while the page shows the insurer
// valid for the processed month.
class CUiKZdravPojPpg : public CUiKHromadnePpg
{
public:
    static constexpr int kIdPopisek = 4196;
    static constexpr int kIdCislo = 4184;
    static constexpr int kIdDruh = 4192;
    static constexpr int kIdKod = 4193;
    static constexpr int kIdZkratka = 4198;
    static constexpr int kIdNazev = 4194;
    static constexpr int kIdAdresa = 4189;
    static constexpr int kIdBanka = 4190;

    CUiKZdravPojPpg(int templateId, CBoMzdyStroj* stroj, QList<CUiXKontrolaPpg*>* pages,
                    const CBoFormKontext& kontext);

    // The bar with the information text of the string id.
    void ShowInfoBar(int textId) { AttachBar(textId); }
    bool IsPopisekTucny() const { return m_bTucny; }
    QString GetPopisek() const;

    // The page was activated: its controller reads the engine again.
    virtual void OnSetActive() = 0;

protected:
    // The font of the caption, chosen once when the page opens.
    void SetCaptionFont(bool tucny);
    void SetPopisek(const QString& text);
    CBoMzdyStroj* GetStroj() const { return m_stroj; }

private:
    CBoMzdyStroj* m_stroj = nullptr;
    bool m_bTucny = false;
};
