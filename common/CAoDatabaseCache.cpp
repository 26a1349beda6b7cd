/*
 * Shortens a row's cell list from its end; it never adds cells.
 */
#include "common/CAoDatabaseCache.h"

void CAoDatabaseCache::TruncateCells(qsizetype count)
{
    if (count < 0)
        count = 0;
    if (m_cells.size() > count)
        m_cells.resize(count);
}
