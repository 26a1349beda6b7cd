#pragma once

#include <QString>

// The budget classification that public-sector firms attach to their accounting, kept per
// firm and per wage component; each text is stored in the column of the same name.
class CAoROPOParam
{
public:
    CAoROPOParam() = default;
    virtual ~CAoROPOParam() = default;
    CAoROPOParam(const CAoROPOParam&) = default;
    CAoROPOParam& operator=(const CAoROPOParam&) = default;

    bool operator==(const CAoROPOParam&) const = default;

    QString m_sKapitola;  // rozp_kapitola (chapter)
    QString m_sKompetent; // rozp_kompetent (competence)
    QString m_sParagraf;  // rozp_paragraf (section)
    QString m_sPodpoloz;  // rozp_podpoloz (sub-item)
    QString m_sPolozka;   // rozp_polozka (item)
    QString m_sUcelZdroj; // rozp_ucelzdroj (purpose source)
    QString m_sZazPoloz;  // rozp_zazpoloz (record item)
    QString m_sAkce;      // rozp_akce (action)
};
