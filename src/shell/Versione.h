/*
 * Holds the version numbers that the about window draws on.
 */
#pragma once

constexpr int VersioneMaggiore = 1;
constexpr int VersioneMinore = 0;
constexpr int Revisione = 35;
