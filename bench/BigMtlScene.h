// A production-sized scene for the selection dialog: 10,000 nodes and 20,000
// materials. 2,000 multi-materials, each with six sub-materials of its own and
// two it shares with its neighbours, are shown by 4,000 nodes (two each);
// 6,000 more nodes show Standard materials of their own; the 24 editor slots
// hold multi-materials and Standard materials from both groups.
#pragma once

struct BigMtlScene {
    int nodes;
    int materials;
    int multiMtls;
    // Sub-materials each multi-material shares with others.
    int sharedPerMulti;
};

// Builds the scene in the current host; answers its counts.
BigMtlScene BuildBigMtlScene();
