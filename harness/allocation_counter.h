#pragma once

// How many times the global operator new has run in this program so far.
long allocationCount();
