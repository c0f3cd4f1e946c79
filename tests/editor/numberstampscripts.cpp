/*
 * Supplies a table of step sequences for the number stamp, each with the texts and the final
 * counting state a run must produce, so that different tests can replay the same cases.
 */
#include "numberstampscripts.h"

QList<TStampScript> StampScripts()
{
    // A one-character text is padded with a blank on both sides (" 5 "), while longer ones such as
    // "-2" or "B7" stand bare. The close box keeps the typed number, and what the next stamp shows
    // depends on the counting: with it on, 8 typed and closed gives " 9 "; with it off, 5 typed
    // and closed gives " 5 ". Numbers are typed as text, so the rows can reach both ends of the
    // 64-bit range.
    return {
        { "stamps without the dialog count from 1", { "stamp", "stamp" }, { " 1 ", " 2 " }, true },
        { "after OK the entered number comes first", { "open", "enter 5", "ok", "stamp", "stamp" }, { " 5 ", " 6 " },
            true },
        { "moving a pending stamp does not count", { "open", "enter 5", "ok", "stamp", "move", "move", "stamp" },
            { " 5 ", " 5 ", " 5 ", " 6 " }, true },
        { "counting goes past 99", { "open", "enter 98", "ok", "stamp", "stamp", "stamp" }, { "98", "99", "100" },
            true },
        { "a negative number keeps its sign", { "open", "enter -2", "ok", "stamp", "stamp", "stamp" },
            { "-2", "-1", " 0 " }, true },
        { "opening starts again at 1", { "stamp", "stamp", "open", "ok", "stamp" }, { " 1 ", " 2 ", " 1 " }, true },
        { "OK without a stamp leaves the counting off", { "stamp", "open", "ok" }, { " 1 " }, false },
        { "the close box keeps the counting on",
            { "open", "enter 5", "ok", "stamp", "open", "enter 8", "close", "stamp" }, { " 5 ", " 9 " }, true },
        { "the close box keeps the counting off", { "open", "enter 5", "close", "stamp", "stamp" }, { " 5 ", " 6 " },
            true },
        { "a prefix goes before the number", { "open", "enter 7", "prefix B", "ok", "stamp", "stamp" }, { "B7", "B8" },
            true },
        { "unchecking the prefix drops it", { "open", "prefix C", "noprefix", "ok", "stamp" }, { " 1 " }, true },
        { "the prefix stays for the next opening",
            { "open", "prefix Z", "ok", "stamp", "open", "enter -1", "ok", "stamp", "stamp" }, { "Z1", "Z-1", "Z0" },
            true },
        { "counting goes on past 32 bits", { "open", "enter 2147483647", "ok", "stamp", "stamp" },
            { "2147483647", "2147483648" }, true },
        { "counting stops at the largest 64-bit number",
            { "open", "enter 9223372036854775806", "ok", "stamp", "stamp", "stamp" },
            { "9223372036854775806", "9223372036854775807", "9223372036854775807" }, true },
        { "the smallest 64-bit number counts up", { "open", "enter -9223372036854775808", "ok", "stamp", "stamp" },
            { "-9223372036854775808", "-9223372036854775807" }, true },
    };
}
