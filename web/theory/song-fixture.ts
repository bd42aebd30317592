// A four-chord verse (Do Sol Lam Fa, four beats each) for the song tests.
export const C_G_AM_F = [
  { root: 0, quality: 'maj', beats: 4 },
  { root: 7, quality: 'maj', beats: 4 },
  { root: 9, quality: 'min', beats: 4 },
  { root: 5, quality: 'maj', beats: 4 },
];
