/*
 * Expects four values printed with blank lines between them, the last without a line end.
 */
#include "harness.h"

const Case cases[] = {
    {"four_values_last_without_line_end", "", "548\n\n123.5\n\n15645.5\n\nC"},
};
RUN_CASES(cases);
