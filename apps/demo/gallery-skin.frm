VERSION 5.00
Begin VB.Form Form2
   BorderStyle     =   2  'Sizable
   Caption         =   "Skinned form"
   ClientHeight    =   2880
   ClientLeft      =   13200
   ClientTop       =   9300
   ClientWidth     =   4800
   Begin QuorinSkinForVB6.QuorinSkin QuorinSkin1
      Height          =   3000
      Left            =   0
      Top             =   0
      Width           =   4920
      Caption         =   "Skinned form"
   End
   Begin VB.Menu mnuFile
      Caption         =   "&File"
      Tag             =   "CBS"
      Begin VB.Menu mnuExit
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuHelp
      Caption         =   "&Help"
      Tag             =   "CBS"
      Begin VB.Menu mnuAbout
         Caption         =   "&About"
      End
   End
End
