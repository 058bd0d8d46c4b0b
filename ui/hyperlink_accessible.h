#pragma once

// Makes assistive technology hear every CHyperLink as a link: its text as
// name, its address as description, visited once opened, and opened by the
// "press" action as a click opens it. Safe to call any number of times.
void InstallHyperLinkAccessibility();
