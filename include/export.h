#pragma once

/// Marks what a library shows to the others. All else in it is hidden.
#define TKRA_EXPORT __attribute__((visibility("default")))
