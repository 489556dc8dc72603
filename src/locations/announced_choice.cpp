/*
 * Keeps one record for the whole process, created on the first call.
 */
#include "announced_choice.h"

AnnouncedChoice& AnnouncedChoice::processWide()
{
    static AnnouncedChoice choice;
    return choice;
}
