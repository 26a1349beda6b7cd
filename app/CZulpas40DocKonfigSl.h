#pragma once

#include "forms/IKonfigSlVyber.h"

#include <QtGlobal>

class CZulpas40Doc;

// The document's selection of the statistics group lists as the lists read it: the indicator
// and the category filter stay the document's, and a change goes through the document's
// command switch, which checks the user's rights and refreshes every view.
class CZulpas40DocKonfigSl : public IKonfigSlVyber
{
public:
    explicit CZulpas40DocKonfigSl(CZulpas40Doc& doc) : m_doc(doc) {}

    quint32 GetIndikator() const override;
    bool SelectIndikator(int prikaz) override;
    bool IsTicked(int prikaz) const override;
    void ToggleKategorie(int prikaz) override;

private:
    CZulpas40Doc& m_doc;
};
